# Sources are found by folder, so adding a class is adding its two files.
function(nuro_glob out dir)
  file(GLOB_RECURSE _s CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  set(${out} ${_s} PARENT_SCOPE)
endfunction()
