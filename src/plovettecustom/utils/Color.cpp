/*
 * Constructing a Color throws, since all its members are static.
 */
#include "plovettecustom/utils/Color.h"

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

Color::Color() {
    throw AbstractClassError();
}

}  // namespace tl
