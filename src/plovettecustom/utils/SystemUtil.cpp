#include "plovettecustom/utils/SystemUtil.h"

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {
namespace {

/// The facts of our own runtime: OpenGL ES 3 render targets may be drawn into without clearing them first, and the
/// GPU context builds its back buffer with depth and stencil.
struct SystemFacts {
    bool initialized = false;
    std::string version = "Tessaloom OpenGL ES 3";
    bool relaxedTargetClear = true;
    bool depthAndStencil = true;
};

SystemFacts& TheSystemFacts() {
    static SystemFacts facts;
    return facts;
}

}  // namespace

SystemUtil::SystemUtil() {
    throw AbstractClassError();
}

void SystemUtil::initialize() {
    TheSystemFacts().initialized = true;
}

const std::string& SystemUtil::version() {
    return TheSystemFacts().version;
}

bool SystemUtil::supportsRelaxedTargetClearRequirement() {
    return TheSystemFacts().relaxedTargetClear;
}

bool SystemUtil::supportsDepthAndStencil() {
    return TheSystemFacts().depthAndStencil;
}

std::string SystemUtil::cleanMasterStringByteArray(std::string_view str) {
    return std::string(str.begin(), str.end());
}

}  // namespace tl
