#include "nvme/nvme_status.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

TEST(NvmeStatus, TypeAndCodeInWords) {
    const struct {
        std::uint16_t status;
        const char* text;
    } cases[] = {
        {0x0001, "지원하지 않는 명령 코드 (SCT 0, SC 0x01)"},
        {0x0002, "명령의 필드 값이 잘못됨 (SCT 0, SC 0x02)"},
        {0x4002, "명령의 필드 값이 잘못됨 (SCT 0, SC 0x02)"},  // Do Not Retry and More left aside
        {0x0109, "잘못된 로그 페이지 (SCT 1, SC 0x09)"},
        {0x0281, "복구할 수 없는 읽기 오류 (SCT 2, SC 0x81)"},
        {0x02F0, "매체 및 데이터 무결성 오류 (SCT 2, SC 0xF0)"},  // a code the table does not name
        {0x07C1, "제조사 고유 상태 (SCT 7, SC 0xC1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nvme_Status_Text(c.status), c.text) << std::hex << c.status;
}

} // namespace
} // namespace dprobe
