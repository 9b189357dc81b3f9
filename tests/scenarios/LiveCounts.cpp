/*
 * Takes counts of live objects and GPU objects at one moment, and turns the difference between two
 * such counts into text. A test would wait for NothingInFlight and call UploadTheWholeScene before
 * a count, so that neither late loads nor the camera's view shift the numbers. The counting itself
 * waits for nothing and uploads nothing. Class counts and GPU labels go through the same
 * comparison of maps.
 */
#include "scenarios/LiveCounts.h"

#include <functional>
#include <sstream>

#include "base/Object.h"
#include "client/app/GlobalData.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "platform/net/HttpTransfer.h"
#include "plovettecustom/RenderSupport.h"
#include "scenarios/ProgramWorld.h"

namespace tl::test {

namespace {

/// The entries whose counts differ between the two, with their change, largest first.
std::string CountChanges(const std::map<std::string, int64_t>& before, const std::map<std::string, int64_t>& after) {
    // Keyed by the change and sorted downwards, so growth comes first and losses last, as in +5,
    // +1, -3. A multimap keeps several names with the same change.
    std::multimap<int64_t, std::string, std::greater<>> changes;
    // Collects the names of both sides; emplace leaves a name already there alone. With A at 2
    // before, and A at 2 and B at 3 after, both are looked at and only "B +3" is written.
    std::map<std::string, int64_t> all = before;
    for (const auto& [name, count] : after) {
        all.emplace(name, 0);
    }
    for (const auto& [name, ignored] : all) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        const int64_t change = (is == after.end() ? 0 : is->second) - (was == before.end() ? 0 : was->second);
        if (change != 0) {
            changes.emplace(change, name);
        }
    }
    std::ostringstream text;
    for (const auto& [change, name] : changes) {
        // A negative number brings its own minus sign, so only a rise needs one added.
        text << "  " << name << " " << (change > 0 ? "+" : "") << change << "\n";
    }
    return text.str();
}

// Walks the graph depth first. A node that is no mesh has no surfaces to bind, but its children
// are still visited.
void BindSurfacesUnder(Scene3D& scene, const Ref<Pivot3D>& node) {
    if (const Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            scene.bindSurface(surface);
        }
    }
    // Loops over a copy of the children, so a change to the node's list during the walk cannot
    // upset the loop.
    for (const Ref<Pivot3D>& child : std::vector<Ref<Pivot3D>>(node->children())) {
        BindSurfacesUnder(scene, child);
    }
}

}  // namespace

void UploadTheWholeScene() {
    if (const Ref<Scene3D> scene = GlobalData::GetInstance()->scene3D()) {
        // The scene is itself the root node of the walk. With no scene there is nothing to upload.
        BindSurfacesUnder(*scene, scene);
    }
}

LiveCounts LiveCounts::Now(const ProgramWorld& world) {
    const Ref<GpuContext> context = world.context();
    // The label's fixed middle part, built once. It is searched for anywhere in a label, so
    // whatever stands before or after it does not matter.
    static const std::string frameBatch = std::string(" quad batch ") + RenderSupport::FRAME_BATCH_NAME + " of ";
    std::map<std::string, int64_t> byLabel;
    int32_t frameBatchBuffers = 0;
    for (const auto& [label, count] : context->liveObjectsByLabel()) {
        byLabel.emplace(label, count);
        if (label.find(frameBatch) != std::string::npos) {
            frameBatchBuffers += count;
        }
    }
    // The values follow the order of the struct's fields, which this initialisation depends on.
    return {LiveObjects::SnapshotOutsidePools(), context->liveObjects(), std::move(byLabel), frameBatchBuffers};
}

std::string LiveCounts::Describe() const {
    std::ostringstream text;
    // The running transfers are read when the text is made, not when the counts were taken, so
    // that number can belong to a later moment than the rest.
    text << total() << " live objects outside pools; on the GPU " << gpu.buffers << " buffers (" << frameBatchBuffers
         << " of them the frame's batches), " << gpu.textures << " textures, " << gpu.programs << " programs, "
         << gpu.framebuffers << " framebuffers; " << HttpClient::runningCount() << " transfers running";
    return text.str();
}

int64_t LiveCounts::total() const {
    int64_t sum = 0;
    for (const auto& [name, count] : objects) {
        sum += count;
    }
    return sum;
}

// Answers for this moment only: a later turn may start new work, so a caller has to ask again
// after turning the game.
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
        // A queue that does not exist counts as empty.
        const Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(type);
        if (queue && (queue->waitingCount() > 0 || queue->runningCount() > 0)) {
            return false;
        }
    }
    return true;
}

std::string Changes(const LiveCounts& before, const LiveCounts& after) {
    const std::string gpu = CountChanges(before.gpuByLabel, after.gpuByLabel);
    // The GPU heading appears only when a label changed; two equal counts give an empty text.
    return CountChanges(before.objects, after.objects) + (gpu.empty() ? "" : " on the GPU:\n" + gpu);
}

}  // namespace tl::test
