// A report's labelled fields as the command line prints them: one "label:     value" line
// each for people, one JSON member each for programs.
#pragma once

#include "text/labelled_field.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <vector>

namespace dprobe {

// Fields without a label are for programs and left out; flags print as "[x] label".
void Print_Fields(QTextStream& out, const std::vector<Labelled_Field>& fields, const QString& indent = {});

// Every field under its key; a group as an object of its members, null when it has none.
QJsonObject Fields_Json(const std::vector<Labelled_Field>& fields);

} // namespace dprobe
