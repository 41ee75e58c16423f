# Fails when a source folder includes a header of a folder above it: the
# layers run one way, engine -> core -> data -> game -> ai -> match ->
# chests -> coach -> services -> ui, so that each can be built and tested
# with only what lies below it.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P check_layers.cmake
set(layers engine core data game ai match chests coach services ui)

set(faults "")
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
      list(FIND layers ${target} targetRank)
      if(targetRank GREATER rank)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(STRIP "${line}" line)
        list(APPEND faults "  ${shown}: ${line} (${layer} may use only the layers before it)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "includes against the layer order:\n${text}")
endif()
