/*
 * Constructing any of these three classes throws; their constants and checks are static.
 */
#include "plovettecustom/utils/Align.h"

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

HAlign::HAlign() {
    throw AbstractClassError();
}

VAlign::VAlign() {
    throw AbstractClassError();
}

ScaleMode::ScaleMode() {
    throw AbstractClassError();
}

}  // namespace tl
