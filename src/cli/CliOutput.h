// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/JsonWriter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

struct GridRow;

// Where the command line writes: rows on standard output (raw name bytes as text, or
// one JSON document), messages and progress on standard error.
class CliOutput
{
public:
    // With `nul`, each record of the text output ends with NUL instead of a line feed.
    CliOutput(bool json, bool quiet, bool nul = false);
    ~CliOutput();
    CliOutput(const CliOutput &) = delete;
    CliOutput &operator=(const CliOutput &) = delete;

    bool json() const { return m_json; }
    bool quiet() const { return m_quiet; }
    // The byte that ends a record of the text output: '\n', or NUL with -0.
    char recordEnd() const { return m_recordEnd; }

    // Standard output, buffered.
    void write(const QByteArray &bytes);
    void write(const QString &text) { write(text.toUtf8()); }
    void flush();
    // True once a write on standard output failed (a full disk, a closed pipe); what
    // follows is dropped, and the run ends with status 1 (see StandardOutputFailure).
    static bool writeFailed();

    // The JSON document of the run; written out piece by piece with flushJson().
    JsonWriter &jsonWriter() { return m_writer; }
    void flushJson();

    // A summary for a person on standard error, after the rows: written only when
    // standard error is a terminal, and not with --quiet.
    void note(const QString &text);
    // A warning on standard error, always (after what standard output holds so far).
    void warn(const QString &text);
    // A failure: "tessaly-cli: OPTION: message" on standard error, always.
    void error(const CliError &e);

    // True when standard error is a terminal (progress is shown only there).
    bool progressWanted() const { return m_progress; }

private:
    bool m_json;
    bool m_quiet;
    bool m_progress;
    char m_recordEnd;
    QByteArray m_buffer;
    JsonWriter m_writer;
};

// A progress line on a terminal's standard error: shown only when a run takes longer
// than a second, redrawn at most five times a second, and wiped when the run is done.
class Progress
{
public:
    explicit Progress(const CliOutput &out);
    ~Progress() { finish(); }

    // Shows "label count" when it is due.
    void tick(const char *label, qint64 count);
    void finish();

private:
    bool m_enabled;
    bool m_shown = false;
    QElapsedTimer m_clock;
    qint64 m_lastPaint = 0;
};

// The message of a failed write on standard output ("standard output: No space left on
// device"), after a last flush; empty when every write succeeded.
QString StandardOutputFailure();

// The bytes of names and paths as the system knows them, for raw output on standard
// output (fd 1) or standard error (fd 2). On a terminal, control characters show as "?".
QByteArray NameBytes(const QString &name, int fd = 1);
// The same bytes added at the end of out.
void AppendNameBytes(QByteArray &out, const QString &name, int fd = 1);
// The full path of a row's item in the system's bytes.
QByteArray RowPathBytes(const GridRow &row);
