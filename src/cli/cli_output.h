// What every verb prints the same way. Scripts read stdout: with --json it always holds one
// JSON object or array, a failure included; people read stderr.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTextStream>
#include <cstdint>

namespace dprobe {

void Print_Json(QTextStream& out, const QJsonValue& value);

// {"code": exit_code, "message": message}: what a JSON result says under "error".
QJsonObject Error_Json(int exit_code, const QString& message);

// Says why on stderr ("dprobe: message"); with --json also prints {"error": ...} on stdout.
// Returns exit_code, so a verb can end with `return Print_Failure(...)`.
int Print_Failure(QTextStream& out, QTextStream& err, bool json, int exit_code, const QString& message);

// A usage error in one line: "VERB: what is wrong (see 'dprobe VERB --help')".
QString Usage_Message(const QString& verb, const QString& message);

// `text` padded with blanks to `width` terminal columns (Hangul and other wide characters
// take two): on the right for a positive width, on the left for a negative one.
QString Pad_To_Columns(const QString& text, int width);

// Counts and sector numbers: exact up to 2^53, beyond that the nearest double; never negative.
QJsonValue Json_Unsigned(std::uint64_t value);

// Flushes stdout; output that did not reach it (a full disk, a closed pipe) is a failure,
// unless the verb already failed or was stopped: its own exit code then stands.
int Finish_Output(QTextStream& out, QTextStream& err, int exit_code);

} // namespace dprobe
