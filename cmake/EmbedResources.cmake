# SPDX-License-Identifier: MIT
# Compiles every file under a resource folder into the binary.
#
# Each file becomes a byte array in a generated source; `EmbeddedResources::get("path/name")`
# (src/io/EmbeddedResources.h) finds it by its path relative to the folder. Nothing is read
# from the source tree at run time.
set(ABACOR_GENERATE_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GenerateResources.cmake)

function(abacor_embed_resources OUT_VAR RESOURCE_DIR)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${RESOURCE_DIR}/*)
  list(FILTER files EXCLUDE REGEX "/\\.")
  set(generated ${PROJECT_BINARY_DIR}/generated/EmbeddedResourcesData.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DRESOURCE_DIR=${RESOURCE_DIR} -DOUTPUT=${generated}
            -P ${ABACOR_GENERATE_RESOURCES_SCRIPT}
    DEPENDS ${files} ${ABACOR_GENERATE_RESOURCES_SCRIPT}
    COMMENT "Embedding resources")
  set(${OUT_VAR} ${generated} PARENT_SCOPE)
endfunction()
