// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include "platform/FileNames.h"
#include "search/GridRow.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

CliOutput::CliOutput(bool json, bool quiet, bool nul)
    : m_json(json), m_quiet(quiet), m_progress(!quiet && ::isatty(STDERR_FILENO) == 1), m_recordEnd(nul ? '\0' : '\n')
{
}

CliOutput::~CliOutput()
{
    flush();
}

namespace {
constexpr qsizetype kFlushSize = 1 << 16;

// The first error of a write on standard output; 0 while every write succeeded.
int g_stdoutError = 0;

void writeStdout(const char *data, size_t size)
{
    if (g_stdoutError != 0)
        return;
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, size, stdout) != size)
        g_stdoutError = errno != 0 ? errno : EIO;
}

void flushStdout()
{
    if (g_stdoutError != 0)
        return;
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        g_stdoutError = errno != 0 ? errno : EIO;
}
} // namespace

bool CliOutput::writeFailed()
{
    return g_stdoutError != 0;
}

QString StandardOutputFailure()
{
    flushStdout();
    if (g_stdoutError == 0)
        return {};
    return QStringLiteral("standard output: ") + QString::fromLocal8Bit(std::strerror(g_stdoutError));
}

void CliOutput::write(const QByteArray &bytes)
{
    // One buffer takes the lines from flush to flush; it keeps its memory, so a listing of
    // many lines is copied once into it and never regrown.
    if (m_buffer.capacity() < 2 * kFlushSize)
        m_buffer.reserve(2 * kFlushSize);
    m_buffer.append(bytes.constData(), bytes.size());
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void CliOutput::flush()
{
    if (!m_buffer.isEmpty()) {
        writeStdout(m_buffer.constData(), static_cast<size_t>(m_buffer.size()));
        m_buffer.resize(0); // keeps the buffer's memory
    }
    flushStdout();
}

void CliOutput::flushJson()
{
    write(m_writer.take());
}

void CliOutput::note(const QString &text)
{
    if (m_quiet || ::isatty(STDERR_FILENO) != 1)
        return;
    warn(text);
}

void CliOutput::warn(const QString &text)
{
    // On a terminal that shows both streams, the rows come first.
    flush();
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

void CliOutput::error(const CliError &e)
{
    flush();
    QByteArray line = "tessaly-cli: ";
    if (!e.option.isEmpty())
        line += NameBytes(e.option, STDERR_FILENO) + ": ";
    // The program's messages end lines with CR LF; a terminal wants plain line feeds.
    QString message = e.message;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QList<QByteArray> lines;
    for (const QString &part : message.split(QLatin1Char('\n')))
        lines.append(NameBytes(part, STDERR_FILENO));
    line += lines.join('\n') + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

Progress::Progress(const CliOutput &out) : m_enabled(out.progressWanted())
{
    if (m_enabled)
        m_clock.start();
}

void Progress::tick(const char *label, qint64 count)
{
    if (!m_enabled)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < 1000 || now - m_lastPaint < 200)
        return;
    m_lastPaint = now;
    m_shown = true;
    std::fprintf(stderr, "\r%s %lld\033[K", label, static_cast<long long>(count));
    std::fflush(stderr);
}

void Progress::finish()
{
    if (m_shown) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_shown = false;
    }
}

namespace {

bool isTerminal(int fd)
{
    static const bool out = ::isatty(STDOUT_FILENO) == 1;
    static const bool err = ::isatty(STDERR_FILENO) == 1;
    return fd == STDOUT_FILENO ? out : err;
}

// A name may hold control characters; written raw to a terminal, an escape sequence in a
// name would drive the terminal. There each of them shows as "?", as ls shows them.
void maskControls(QByteArray &bytes, qsizetype from = 0)
{
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x20 || b == 0x7F) {
            bytes[i] = '?';
        } else if (b == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes.at(i + 1)) >= 0x80
                   && static_cast<unsigned char>(bytes.at(i + 1)) <= 0x9F) {
            bytes.replace(i, 2, "?"); // a C1 control character in UTF-8
        }
    }
}

} // namespace

QByteArray NameBytes(const QString &name, int fd)
{
    QByteArray bytes = EncodeFileName(name);
    if (isTerminal(fd))
        maskControls(bytes);
    return bytes;
}

void AppendNameBytes(QByteArray &out, const QString &name, int fd)
{
    const qsizetype start = out.size();
    AppendEncodedFileName(out, name);
    if (isTerminal(fd))
        maskControls(out, start);
}

QByteArray RowPathBytes(const GridRow &row)
{
    return EncodeFileName(RowPath(row));
}
