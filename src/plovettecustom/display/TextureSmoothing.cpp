/*
 * Constructing the class throws, which leaves only its static members usable.
 */
#include "plovettecustom/display/TextureSmoothing.h"

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

TextureSmoothing::TextureSmoothing() {
    throw AbstractClassError();
}

}  // namespace tl
