# glimmora_library(NAME DEPS ...): a static library of every .cpp under the calling folder.
function(glimmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()  # a module folder that holds no code yet
  endif()
  add_library(${name} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY GLIMMORA_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC glimmora_options ${ARG_DEPS})
endfunction()

# glimmora_tests(NAME DEPS ...): one GoogleTest executable of every .cpp under the calling
# folder, each test registered with CTest.
function(glimmora_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE glimmora_options glimmora_testkit ${ARG_DEPS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GLIMMORA_CONTENT_DIR=${GLIMMORA_CONTENT_DIR}")
  # Discovered tests take one environment entry only: tests that need the baked pictures are
  # given the folder as a compile definition and install their own loader.
  if(TARGET glimmora_content)
    add_dependencies(${name} glimmora_content)
  endif()
endfunction()

# glimmora_add_subfolders(): add every direct subfolder of the calling folder that has a
# CMakeLists.txt, so a new module needs no edit here.
function(glimmora_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
