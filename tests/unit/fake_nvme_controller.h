// A scripted NVMe admin channel for core tests: Identify and log pages answered from tables,
// every other opcode with the status the test sets (an unknown opcode when it sets none),
// and a log of the commands sent.
#pragma once

#include "device/nvme_admin_channel.h"
#include "nvme/nvme_admin_commands.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace dprobe::test {

// The Get Log Page request a command stands for.
inline Nvme_Log_Request Log_Request_Of(const Nvme_Admin_Command& command) {
    const std::uint32_t dwords = (command.cdw10 >> 16 | (command.cdw11 & 0xFFFF) << 16) + 1;
    return Nvme_Log_Request{static_cast<std::uint8_t>(command.cdw10 & 0xFF), command.nsid, dwords * 4,
                            command.cdw12 | std::uint64_t{command.cdw13} << 32};
}

struct Fake_Nvme_Controller : Nvme_Admin_Channel {
    std::optional<Nvme_Identify_Data> controller, name_space;  // Identify CNS 01h and 00h
    std::map<std::uint8_t, std::vector<std::uint8_t>> log_pages;  // by log id; others: invalid log page
    std::map<std::uint8_t, std::uint16_t> status_of;  // by opcode, for commands other than Identify and logs
    std::optional<Device_Error> unreachable;           // set: no command completes
    std::uint32_t node_namespace = 1;
    std::vector<Nvme_Admin_Command> sent;
    std::function<void(const Nvme_Admin_Command&)> on_command = [](const Nvme_Admin_Command&) {};

    std::vector<Nvme_Log_Request> Log_Requests() const {
        std::vector<Nvme_Log_Request> requests;
        for (const Nvme_Admin_Command& command : sent)
            if (command.opcode == NVME_ADMIN_GET_LOG_PAGE)
                requests.push_back(Log_Request_Of(command));
        return requests;
    }

    Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command, std::span<const std::uint8_t>) override {
        sent.push_back(command);
        on_command(command);
        if (unreachable)
            return *unreachable;
        Nvme_Completion completion;
        if (command.opcode == NVME_ADMIN_IDENTIFY) {
            const std::optional<Nvme_Identify_Data>& data = (command.cdw10 & 0xFF) == 1 ? controller : name_space;
            if (!data)
                completion.status = NVME_STATUS_INVALID_FIELD;
            else
                completion.data.assign(data->begin(), data->end());
        } else if (command.opcode == NVME_ADMIN_GET_LOG_PAGE) {
            const Nvme_Log_Request request = Log_Request_Of(command);
            const auto page = log_pages.find(request.log_id);
            if (page == log_pages.end()) {
                completion.status = NVME_STATUS_INVALID_LOG_PAGE;
            } else {
                completion.data.assign(command.data_in_length, 0);
                const std::vector<std::uint8_t>& stored = page->second;
                if (request.offset < stored.size())
                    std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(request.offset),
                                std::min<std::uint64_t>(command.data_in_length, stored.size() - request.offset),
                                completion.data.begin());
            }
        } else {
            const auto status = status_of.find(command.opcode);
            completion.status = status == status_of.end() ? NVME_STATUS_INVALID_OPCODE : status->second;
        }
        return completion;
    }

    std::uint32_t Node_Namespace() override { return node_namespace; }
};

} // namespace dprobe::test
