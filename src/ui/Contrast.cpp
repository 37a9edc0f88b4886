// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &wanted, const QColor &base, double ratio)
{
    if (!wanted.isValid() || !base.isValid() || ContrastRatio(wanted, base) >= ratio)
        return wanted;
    // Towards black or towards white, whichever of the two stands out more on the base.
    const bool darker = ContrastRatio(Qt::black, base) >= ContrastRatio(Qt::white, base);
    const QColor hsl = wanted.toHsl();
    const float hue = hsl.hslHueF(), saturation = hsl.hslSaturationF();
    float lightness = hsl.lightnessF();
    for (int step = 0; step < 100; ++step) {
        lightness = std::clamp(lightness + (darker ? -0.01f : 0.01f), 0.0f, 1.0f);
        const QColor tried = QColor::fromHslF(hue, saturation, lightness, hsl.alphaF()).toRgb();
        if (ContrastRatio(tried, base) >= ratio || lightness <= 0.0f || lightness >= 1.0f)
            return tried;
    }
    return darker ? QColor(Qt::black) : QColor(Qt::white);
}
