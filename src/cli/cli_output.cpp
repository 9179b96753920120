/*
 * Formats what every verb prints. JSON goes to stdout; failures go to stderr, and under --json
 * also to stdout as {"error": ...}. Finish_Output is the last step: it turns a stdout write that
 * did not land into a failure exit code.
 */
#include "cli_output.h"

#include <algorithm>
#include <cstdlib>

#include "exit_codes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dprobe {

void Print_Json(QTextStream& out, const QJsonValue& value) {
    // A QJsonDocument holds only an array or an object, so any other value goes through toObject
    // and prints as an empty object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    out << document.toJson(QJsonDocument::Indented);
}

QJsonObject Error_Json(int exit_code, const QString& message) {
    return QJsonObject{{"code", exit_code}, {"message", message}};
}

int Print_Failure(QTextStream& out, QTextStream& err, bool json, int exit_code, const QString& message) {
    err << "dprobe: " << message << "\n";
    err.flush();
    if (json)
        Print_Json(out, QJsonObject{{"error", Error_Json(exit_code, message)}});
    return exit_code;
}

QString Usage_Message(const QString& verb, const QString& message) {
    return QCoreApplication::translate("dprobe", "%1: %2 ('dprobe %1 --help' 참고)").arg(verb, message);
}

QJsonValue Json_Unsigned(std::uint64_t value) {
    // Every integer up to 2^53 is exact as a double, and many JSON readers parse numbers as
    // doubles. For example, 2^53 + 1 comes out as 2^53.
    constexpr std::uint64_t exact_limit = std::uint64_t{1} << 53;
    return value <= exact_limit ? QJsonValue(static_cast<qint64>(value)) : QJsonValue(static_cast<double>(value));
}

int Finish_Output(QTextStream& out, QTextStream& err, int exit_code) {
    out.flush();
    // Cleared so that only an errno set by the writes below is named in the message, never a stale
    // one.
    errno = 0;
    const bool written = out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return exit_code;
    err << "dprobe: " << QCoreApplication::translate("dprobe", "출력을 쓸 수 없습니다")
        << (errno ? QString(": ") + std::strerror(errno) : QString())
        << "\n";
    err.flush();
    // Example: a verb that returned EXIT_UNHEALTHY keeps that code, while EXIT_DONE becomes
    // EXIT_FAILED.
    return exit_code == EXIT_DONE ? EXIT_FAILED : exit_code;  // the first failure is the one that counts
}

namespace {

// East Asian wide and full-width characters, as terminals lay them out.
bool Is_Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

} // namespace

QString Pad_To_Columns(const QString& text, int width) {
    int columns = 0;
    for (char32_t c : text.toUcs4())
        columns += Is_Wide(c) ? 2 : 1;
    // Text already wider than the width gets no blanks and is never cut. Example: "가나" (4 columns)
    // at 6 becomes two blanks then the text; at -6 it becomes the text then two blanks.
    const QString blanks(std::max(0, std::abs(width) - columns), QLatin1Char(' '));
    return width < 0 ? text + blanks : blanks + text;
}

} // namespace dprobe
