// Which drive command purges a drive: the methods an operator names, the commands (techniques)
// that carry each one out, what a drive offers of them and the choice made, with the reason.
#pragma once

#include "device/drive_device.h"
#include "drives/disk_record.h"
#include "nvme/nvme_purge.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dprobe {

// In the order a purge without a named method takes the first the drive offers.
enum class Purge_Method { Crypto, Block, Overwrite, Format, Security_Erase };
constexpr Purge_Method PURGE_METHODS[] = {Purge_Method::Crypto, Purge_Method::Block, Purge_Method::Overwrite,
                                          Purge_Method::Format, Purge_Method::Security_Erase};

// "crypto", "block", "overwrite", "format", "security-erase".
const char* Purge_Method_Key(Purge_Method method);
std::optional<Purge_Method> Purge_Method_Of_Key(std::string_view key);

// One drive command that purges.
enum class Purge_Technique {
    Nvme_Sanitize_Crypto,
    Nvme_Sanitize_Block,
    Nvme_Sanitize_Overwrite,
    Nvme_Format_Crypto,     // Format NVM, Secure Erase Setting 2
    Nvme_Format_User_Data,  // Format NVM, Secure Erase Setting 1
};

// "nvme-sanitize-crypto", ...: the certificate's `technique`.
const char* Purge_Technique_Key(Purge_Technique technique);
// The command in the report's words: "NVMe Format NVM, Secure Erase Setting 1 (사용자 데이터 삭제)".
const char* Purge_Technique_Text(Purge_Technique technique);

// What a drive offers for purging, as read from it before the question.
struct Purge_Offer {
    std::optional<Nvme_Purge_Capabilities> nvme;  // an NVMe controller answered Identify
    std::uint32_t nvme_namespace = 0;             // the namespace of the chosen node
    bool all_namespaces = false;                  // the operator asked for every namespace
};

// What the open drive offers: an NVMe controller's capabilities through its admin channel;
// a drive without one offers nothing (an empty `nvme`). A controller that does not answer
// Identify is a failure.
Device_Result<Purge_Offer> Read_Purge_Offer(Drive_Device& device, bool all_namespaces);

bool Offers(const Purge_Offer& offer, Purge_Technique technique);
// The methods the drive offers, in order.
std::vector<Purge_Method> Offered_Methods(const Purge_Offer& offer);

struct Purge_Choice {
    Purge_Method method;
    Purge_Technique technique;
    bool reaches_all_namespaces = false;
    bool named = false;       // the operator named the method; otherwise the first offered
    std::uint32_t nsid = 0;   // the namespace a Format names (the all-namespaces id for all)
};

// The named method's first technique the drive offers, or without a name the first method
// it offers; none when it offers nothing that fits.
std::optional<Purge_Choice> Choose_Purge(const Purge_Offer& offer, std::optional<Purge_Method> named);

// Why the choice was made, in words: the method named, or the first of the order that the
// drive offers, with what it offers. Translated for people (`translated`), or in the
// source words the report files keep.
std::string Purge_Choice_Reason(const Purge_Choice& choice, const Purge_Offer& offer, bool translated);
// "crypto, block, ..." of the methods a drive offers; "-" for none.
std::string Method_List_Text(const std::vector<Purge_Method>& methods);

// The drives a command that reaches every namespace reaches: CHOSEN first, then every other
// NVMe namespace of the listed drives whose controller names itself as CHOSEN's does (model
// and serial number of Identify Controller).
std::vector<DiskStrcture> Controller_Namespaces(const std::vector<DiskStrcture>& listed, const DiskStrcture& chosen);

} // namespace dprobe
