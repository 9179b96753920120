#include "cli_output.h"

#include "exit_codes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dprobe {

void Print_Json(QTextStream& out, const QJsonValue& value) {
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
    constexpr std::uint64_t exact_limit = std::uint64_t{1} << 53;
    return value <= exact_limit ? QJsonValue(static_cast<qint64>(value)) : QJsonValue(static_cast<double>(value));
}

int Finish_Output(QTextStream& out, QTextStream& err, int exit_code) {
    out.flush();
    errno = 0;
    const bool written = out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return exit_code;
    err << "dprobe: " << QCoreApplication::translate("dprobe", "출력을 쓸 수 없습니다")
        << (errno ? QString(": ") + std::strerror(errno) : QString())
        << "\n";
    err.flush();
    return exit_code == EXIT_DONE ? EXIT_FAILED : exit_code;  // the first failure is the one that counts
}

} // namespace dprobe
