# Script mode: writes every GLSL file given into one C++ header, as a table of names and sources.
# cmake -DROOT=<src> -DOUTPUT=<header> -DSOURCES=<a.glsl;b.glsl> -P EmbedShaders.cmake
# A shader's name is its path below src/ without the extension: "platform/gpu/shaders/textured_quad"; a piece that
# shaders include keeps its extension: "engine3d/shaders/scene.glsli".
set(body "")
foreach(source IN LISTS SOURCES)
    file(RELATIVE_PATH relative ${ROOT} ${source})
    string(REGEX REPLACE "\\.glsl$" "" name ${relative})
    file(READ ${source} text)
    if(text MATCHES "\\)tl_glsl\"")
        message(FATAL_ERROR "${source} contains the raw-string end marker")
    endif()
    string(APPEND body "    {\"${name}\", R\"tl_glsl(${text})tl_glsl\"},\n")
endforeach()
set(header "// Generated from the GLSL files under src/ by cmake/EmbedShaders.cmake. Do not edit.
#pragma once

#include <string_view>

namespace tl::generated {

struct EmbeddedShader {
    std::string_view name;
    std::string_view source;
};

inline constexpr EmbeddedShader EMBEDDED_SHADERS[] = {
${body}    {\"\", \"\"},
};

}  // namespace tl::generated
")
# Rewrite only on change, so that an unchanged shader set rebuilds nothing.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
    if(previous STREQUAL header)
        return()
    endif()
endif()
file(WRITE ${OUTPUT} "${header}")
