/*
 * Maps the operator's method names to NVMe sanitize and format techniques and picks one for a
 * drive. Read_Purge_Offer turns the controller's Identify data into a Purge_Offer, and Offers
 * judges one technique against that offer. Offered_Methods and Choose_Purge walk the method table
 * in its fixed order, from crypto to security-erase, asking Offers about each row's techniques in
 * turn. Purge_Choice_Reason puts the choice into words from the same offer. Controller_Namespaces
 * lists the other namespaces a whole-controller command would reach.
 */
#include "erase/purge_plan.h"

#include "nvme/nvme_admin_commands.h"
#include "text/ui_text.h"

#include <array>

namespace dprobe {

namespace {

// One method's row: its key for names and its techniques in order of preference. The table's row
// order is the order used when no method is named.
struct Method_Row {
    Purge_Method method;
    const char* key;
    std::vector<Purge_Technique> techniques;  // the first the drive offers is sent
};

const std::array<Method_Row, 5>& Method_Table() {
    using T = Purge_Technique;
    // The security-erase row lists no technique, so Offers never matches it: Offered_Methods never
    // lists it and Choose_Purge never returns it.
    static const std::array<Method_Row, 5> table{{
        {Purge_Method::Crypto, "crypto", {T::Nvme_Sanitize_Crypto, T::Nvme_Format_Crypto}},
        {Purge_Method::Block, "block", {T::Nvme_Sanitize_Block}},
        {Purge_Method::Overwrite, "overwrite", {T::Nvme_Sanitize_Overwrite}},
        {Purge_Method::Format, "format", {T::Nvme_Format_User_Data}},
        {Purge_Method::Security_Erase, "security-erase", {}},
    }};
    return table;
}

const Method_Row& Row_Of(Purge_Method method) {
    for (const Method_Row& row : Method_Table())
        if (row.method == method)
            return row;
    return Method_Table().front();
}

// A format asked for every namespace names the all-namespaces id; otherwise it names the chosen
// node's namespace, as stored by Read_Purge_Offer.
std::uint32_t Format_Namespace(const Purge_Offer& offer) {
    return offer.all_namespaces ? NVME_NSID_ALL : offer.nvme_namespace;
}

// Only the crypto format maps to the cryptographic setting; every other technique maps to user
// data, and Offers consults this only for the two format techniques.
Nvme_Secure_Erase Secure_Erase_Of(Purge_Technique technique) {
    return technique == Purge_Technique::Nvme_Format_Crypto ? Nvme_Secure_Erase::Cryptographic
                                                            : Nvme_Secure_Erase::User_Data;
}

} // namespace

const char* Purge_Method_Key(Purge_Method method) { return Row_Of(method).key; }

// An exact, case-sensitive match against the table's keys; an unknown key yields no method.
std::optional<Purge_Method> Purge_Method_Of_Key(std::string_view key) {
    for (const Method_Row& row : Method_Table())
        if (key == row.key)
            return row.method;
    return std::nullopt;
}

namespace {

struct Technique_Row {
    Purge_Technique technique;
    const char* key;
    const char* text;
};

constexpr Technique_Row TECHNIQUES[] = {
    {Purge_Technique::Nvme_Sanitize_Crypto, "nvme-sanitize-crypto", "NVMe Sanitize, Crypto Erase (암호화 키 삭제)"},
    {Purge_Technique::Nvme_Sanitize_Block, "nvme-sanitize-block", "NVMe Sanitize, Block Erase (블록 지우기)"},
    {Purge_Technique::Nvme_Sanitize_Overwrite, "nvme-sanitize-overwrite", "NVMe Sanitize, Overwrite (드라이브가 0으로 덮어쓰기)"},
    {Purge_Technique::Nvme_Format_Crypto, "nvme-format-crypto", "NVMe Format NVM, Secure Erase Setting 2 (암호화 키 삭제)"},
    {Purge_Technique::Nvme_Format_User_Data, "nvme-format-user-data", "NVMe Format NVM, Secure Erase Setting 1 (사용자 데이터 삭제)"},
};

const Technique_Row& Technique_Row_Of(Purge_Technique technique) {
    for (const Technique_Row& row : TECHNIQUES)
        if (row.technique == technique)
            return row;
    return TECHNIQUES[0];
}

} // namespace

const char* Purge_Technique_Key(Purge_Technique technique) { return Technique_Row_Of(technique).key; }

const char* Purge_Technique_Text(Purge_Technique technique) { return Technique_Row_Of(technique).text; }

Device_Result<Purge_Offer> Read_Purge_Offer(Drive_Device& device, bool all_namespaces) {
    Purge_Offer offer;
    offer.all_namespaces = all_namespaces;
    auto channel = device.Nvme_Admin();
    // A drive with no NVMe admin channel is not a failure: Not_Supported yields an offer with no
    // nvme capabilities, so Offers refuses every technique. Any other channel error is returned.
    if (!channel)
        return channel.error().kind == Failure_Kind::Not_Supported ? Device_Result<Purge_Offer>(offer) : channel.error();
    auto controller = Nvme_Identify(*channel.value(), Nvme_Identify_Target::Controller);
    if (!controller)
        return controller.error();
    offer.nvme = Parse_Nvme_Purge_Capabilities(controller.value());
    // Kept so that Format_Namespace can name this node's namespace when not every namespace was
    // asked for.
    offer.nvme_namespace = channel.value()->Node_Namespace();
    return offer;
}

// A sanitize is judged by the controller's flags alone. A format also depends on the namespace it
// would name and on its secure-erase setting, and both are passed to Format_Offered.
bool Offers(const Purge_Offer& offer, Purge_Technique technique) {
    if (!offer.nvme)
        return false;
    switch (technique) {
    case Purge_Technique::Nvme_Sanitize_Crypto: return offer.nvme->sanitize_crypto;
    case Purge_Technique::Nvme_Sanitize_Block: return offer.nvme->sanitize_block;
    case Purge_Technique::Nvme_Sanitize_Overwrite: return offer.nvme->sanitize_overwrite;
    case Purge_Technique::Nvme_Format_Crypto:
    case Purge_Technique::Nvme_Format_User_Data:
        return Format_Offered(*offer.nvme, Format_Namespace(offer), Secure_Erase_Of(technique));
    }
    return false;
}

// The break keeps each method to one entry: crypto is listed once whether its sanitize, its format
// or both are offered.
std::vector<Purge_Method> Offered_Methods(const Purge_Offer& offer) {
    std::vector<Purge_Method> methods;
    for (const Method_Row& row : Method_Table())
        for (Purge_Technique technique : row.techniques)
            if (Offers(offer, technique)) {
                methods.push_back(row.method);
                break;
            }
    return methods;
}

// With a named method, every other row is skipped, so a drive that lacks all of that method's
// techniques yields none rather than another method. For example, with no name, crypto sanitize
// not offered and crypto format offered, the choice is Crypto through Nvme_Format_Crypto, with the
// format's namespace id.
std::optional<Purge_Choice> Choose_Purge(const Purge_Offer& offer, std::optional<Purge_Method> named) {
    for (const Method_Row& row : Method_Table()) {
        if (named && row.method != *named)
            continue;
        for (Purge_Technique technique : row.techniques) {
            if (!Offers(offer, technique))
                continue;
            const bool format = technique == Purge_Technique::Nvme_Format_Crypto ||
                                technique == Purge_Technique::Nvme_Format_User_Data;
            // A sanitize always reaches the whole controller.
            const bool all = !format || Format_Reaches_All_Namespaces(*offer.nvme, Format_Namespace(offer),
                                                                      Secure_Erase_Of(technique));
            // nsid stays zero for a sanitize, which names no namespace; named records whether the
            // operator chose the method, for the reason text.
            return Purge_Choice{row.method, technique, all, named.has_value(), format ? Format_Namespace(offer) : 0};
        }
    }
    return std::nullopt;
}

// For example, {Crypto, Format} gives "crypto, format", and an empty list gives "-".
std::string Method_List_Text(const std::vector<Purge_Method>& methods) {
    std::string text;
    for (Purge_Method method : methods)
        text += (text.empty() ? "" : ", ") + std::string(Purge_Method_Key(method));
    return text.empty() ? "-" : text;
}

// The untranslated source string is what the report files keep; only when translated is set does
// it pass through Ui_Text. %1 takes the chosen method's key and %2 the list of methods the drive
// offers, computed again from the offer.
std::string Purge_Choice_Reason(const Purge_Choice& choice, const Purge_Offer& offer, bool translated) {
    const char* const named = DPROBE_TRANSLATE_NOOP("Purge_Plan", "지정한 방법 %1 (드라이브가 제공하는 방법: %2)");
    const char* const first = DPROBE_TRANSLATE_NOOP(
        "Purge_Plan", "방법을 지정하지 않아 crypto, block, overwrite, format, security-erase 순서에서 드라이브가 "
                      "제공하는 첫 방법 %1 (드라이브가 제공하는 방법: %2)");
    const char* const source = choice.named ? named : first;
    return Fill_Text(translated ? Ui_Text("Purge_Plan", source) : source,
                     {Purge_Method_Key(choice.method), Method_List_Text(Offered_Methods(offer))});
}

std::vector<DiskStrcture> Controller_Namespaces(const std::vector<DiskStrcture>& listed, const DiskStrcture& chosen) {
    std::vector<DiskStrcture> reached{chosen};
    // Without a serial number, no other namespace can be tied to this controller, so only the
    // chosen drive is returned.
    if (chosen.Identity.serial.empty())
        return reached;
    // A listed drive joins only if its path differs, so CHOSEN appears once, and only if its bus
    // type, serial and model all equal CHOSEN's.
    for (const DiskStrcture& disk : listed)
        if (disk.Device_Path != chosen.Device_Path && disk.Bus_Type == chosen.Bus_Type &&
            disk.Identity.serial == chosen.Identity.serial && disk.Identity.model == chosen.Identity.model)
            reached.push_back(disk);
    return reached;
}

} // namespace dprobe
