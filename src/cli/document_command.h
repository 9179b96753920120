// `dprobe document`: the document for the customer of one drive, as JSON, text and PDF.
#pragma once

#include "commands.h"
#include "report/customer_document.h"

#include <QString>

namespace dprobe {

struct Document_Command_Options {
    QString report_folder;
    bool scan = false;  // scan the whole drive first and put the result in the document
    Document_Parties parties;
};

int Run_Document(Cli_Context& context, const QString& drive, const Document_Command_Options& options);

} // namespace dprobe
