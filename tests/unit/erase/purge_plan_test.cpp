// Choosing the drive command of a purge: a named method takes its first technique the drive
// offers, no name takes the first method offered in the order crypto, block, overwrite,
// format, security-erase; how far the command reaches comes with the choice.
#include "erase/purge_plan.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// Builds an offer from four flag bits in fna: 1 sets format_reaches_all, 2 sets
// secure_erase_reaches_all, 4 sets crypto_erase_format and 8 sets broadcast_format_refused. For
// example, fna 4 gives crypto by format and nothing else. The offer is built with 1 and `all` as
// its last two fields.
Purge_Offer Nvme(bool format, std::uint8_t fna, bool crypto, bool block, bool overwrite, bool all = false) {
    Nvme_Purge_Capabilities capabilities;
    capabilities.format = format;
    capabilities.format_reaches_all = fna & 1;
    capabilities.secure_erase_reaches_all = fna & 2;
    capabilities.crypto_erase_format = fna & 4;
    capabilities.broadcast_format_refused = fna & 8;
    capabilities.sanitize_crypto = crypto;
    capabilities.sanitize_block = block;
    capabilities.sanitize_overwrite = overwrite;
    return Purge_Offer{capabilities, 1, all};
}

// Each method's key must map back to the same method. A key no method has, such as "shred", yields
// an empty result.
TEST(Purge_Plan, Method_Keys_Round_Trip) {
    for (Purge_Method method : PURGE_METHODS)
        EXPECT_EQ(Purge_Method_Of_Key(Purge_Method_Key(method)), method);
    EXPECT_EQ(Purge_Method_Key(Purge_Method::Security_Erase), std::string("security-erase"));
    EXPECT_FALSE(Purge_Method_Of_Key("shred"));
}

// Each row is an offer, an optional named method, and the result expected from Choose_Purge. The
// result is the technique, or none when nothing is chosen, plus whether the command reaches every
// namespace.
TEST(Purge_Plan, The_Choice_Follows_The_Table) {
    using M = Purge_Method;
    using T = Purge_Technique;
    struct Case {
        const char* what;
        Purge_Offer offer;
        std::optional<M> named;
        std::optional<T> technique;  // none: nothing fits, nothing is sent
        bool reaches_all;
    };
    const Case cases[] = {
        {"QEMU: format only", Nvme(true, 0, false, false, false), std::nullopt, T::Nvme_Format_User_Data, false},
        {"QEMU: crypto asked", Nvme(true, 0, false, false, false), M::Crypto, std::nullopt, false},
        {"QEMU: sanitize asked", Nvme(true, 0, false, false, false), M::Block, std::nullopt, false},
        {"QEMU: every namespace", Nvme(true, 0, false, false, false, true), M::Format, T::Nvme_Format_User_Data, true},
        {"crypto by format", Nvme(true, 4, false, false, false), std::nullopt, T::Nvme_Format_Crypto, false},
        {"crypto sanitize first", Nvme(true, 4, true, true, true), std::nullopt, T::Nvme_Sanitize_Crypto, true},
        {"block before overwrite", Nvme(false, 0, false, true, true), std::nullopt, T::Nvme_Sanitize_Block, true},
        {"overwrite named", Nvme(false, 0, true, true, true), M::Overwrite, T::Nvme_Sanitize_Overwrite, true},
        {"format reaches all (FNA 0)", Nvme(true, 1, false, false, false), M::Format, T::Nvme_Format_User_Data, true},
        {"secure erase reaches all (FNA 1)", Nvme(true, 2, false, false, false), M::Format, T::Nvme_Format_User_Data, true},
        {"no broadcast format", Nvme(true, 8, false, false, false, true), M::Format, std::nullopt, false},
        {"no ATA security erase yet", Nvme(true, 0, false, false, false), M::Security_Erase, std::nullopt, false},
        {"no NVMe at all", Purge_Offer{}, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Example: Nvme(true, 4, true, true, true) with no name offers crypto both by format and
        // by sanitize. The sanitize technique is chosen and reaches all namespaces, while crypto
        // by format alone reaches only its own.
        const auto choice = Choose_Purge(c.offer, c.named);
        // This is an ASSERT because c.technique is dereferenced below. A mismatch would otherwise
        // read an empty optional.
        ASSERT_EQ(choice.has_value(), c.technique.has_value());
        if (!choice)
            continue;
        EXPECT_EQ(choice->technique, *c.technique);
        EXPECT_EQ(choice->reaches_all_namespaces, c.reaches_all);
        // The choice is marked named exactly when the row passed a method, whether or not it
        // matched the first offered one.
        EXPECT_EQ(choice->named, c.named.has_value());
    }
}

TEST(Purge_Plan, Offered_Methods_In_Order_And_Technique_Keys) {
    // fna 4 plus sanitize block offers crypto, block and format, in the fixed order. Overwrite and
    // security-erase are not offered, so they are absent from the list.
    EXPECT_EQ(Offered_Methods(Nvme(true, 4, false, true, false)),
              (std::vector<Purge_Method>{Purge_Method::Crypto, Purge_Method::Block, Purge_Method::Format}));
    EXPECT_TRUE(Offered_Methods(Purge_Offer{}).empty());
    EXPECT_EQ(std::string(Purge_Technique_Key(Purge_Technique::Nvme_Sanitize_Block)), "nvme-sanitize-block");
    EXPECT_EQ(std::string(Purge_Technique_Key(Purge_Technique::Nvme_Format_Crypto)), "nvme-format-crypto");
}

} // namespace
} // namespace dprobe
