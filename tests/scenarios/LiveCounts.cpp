#include "scenarios/LiveCounts.h"

#include <functional>
#include <sstream>

#include "base/Object.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "platform/net/HttpTransfer.h"
#include "scenarios/ProgramWorld.h"

namespace tl::test {

LiveCounts LiveCounts::Now(const ProgramWorld& world) {
    return {LiveObjects::Snapshot(), world.context()->liveObjects()};
}

std::string LiveCounts::Describe() const {
    std::ostringstream text;
    text << total() << " live objects; on the GPU " << gpu.buffers << " buffers, " << gpu.textures << " textures, "
         << gpu.programs << " programs, " << gpu.framebuffers << " framebuffers; " << HttpClient::runningCount()
         << " transfers running";
    return text.str();
}

int64_t LiveCounts::total() const {
    int64_t sum = 0;
    for (const auto& [name, count] : objects) {
        sum += count;
    }
    return sum;
}

bool NothingInFlight() {
    if (HttpClient::runningCount() > 0) {
        return false;
    }
    for (const auto& [id, resource] : ResourceManager::GetInstance()->resources()) {
        if (resource && resource->isLoading()) {
            return false;
        }
    }
    for (const int32_t type : {ProcessRunner::QUEUE_3D_RESOURCES, ProcessRunner::QUEUE_2D_RESOURCES}) {
        const Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(type);
        if (queue && (queue->waitingCount() > 0 || queue->runningCount() > 0)) {
            return false;
        }
    }
    return true;
}

std::string Changes(const LiveCounts& before, const LiveCounts& after) {
    std::multimap<int64_t, std::string, std::greater<>> changes;
    std::map<std::string, int64_t> all = before.objects;
    for (const auto& [name, count] : after.objects) {
        all.emplace(name, 0);
    }
    for (const auto& [name, ignored] : all) {
        const auto was = before.objects.find(name);
        const auto is = after.objects.find(name);
        const int64_t change =
            (is == after.objects.end() ? 0 : is->second) - (was == before.objects.end() ? 0 : was->second);
        if (change != 0) {
            changes.emplace(change, name);
        }
    }
    std::ostringstream text;
    for (const auto& [change, name] : changes) {
        text << "  " << name << " " << (change > 0 ? "+" : "") << change << "\n";
    }
    return text.str();
}

}  // namespace tl::test
