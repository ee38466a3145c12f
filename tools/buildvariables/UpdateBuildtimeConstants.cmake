# Writes the current UTC time as "yyyy-MM-dd_HH:mm" into the given file, creating its folder.
function(zembra_update_buildtime_constants output)
  string(TIMESTAMP build_date "%Y-%m-%d_%H:%M" UTC)
  get_filename_component(folder "${output}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${output}" "${build_date}")
endfunction()

# Run as a script: cmake -DOUTPUT=<file> -P UpdateBuildtimeConstants.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED OUTPUT)
  zembra_update_buildtime_constants("${OUTPUT}")
endif()
