# The two panel modules and, on Linux, the simulated platform they run on.

file(GLOB_RECURSE PANEL_GAUGE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/gauges/*.cpp
  ${PROJECT_SOURCE_DIR}/state/*.cpp
  ${PROJECT_SOURCE_DIR}/sound/*.cpp)
file(GLOB PANEL_FRAMEWORK_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/framework/*.cpp)
file(GLOB PANEL_COMPANION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/companion/*.cpp)

if(WIN32)
  file(GLOB PANEL_PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/win32/*.cpp)
  set(PANEL_PLATFORM_LIBS dsound winmm user32 kernel32)
else()
  file(GLOB PANEL_SIM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/sim/*.cpp)
  add_library(panelplatform SHARED ${PANEL_SIM_SOURCES})
  target_include_directories(panelplatform PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(panelplatform PRIVATE ${PANEL_WARNINGS})
  set(PANEL_PLATFORM_SOURCES)
  set(PANEL_PLATFORM_LIBS panelplatform)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/resources.cmake)

# A panel module exports exactly Linkage and ImportTable.
function(panel_module target)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PANEL_WARNINGS})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    set_target_properties(${target} PROPERTIES SUFFIX ".gau")
    target_link_options(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/module.def)
  else()
    # No unique symbols, so that unloading really unloads and a reload starts from the image again (GCC makes
    # them; clang, as in the fuzz build, does not and knows no such option).
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map -Wl,-z,defs)
  endif()
endfunction()

# The gauge definitions are compiled once: into each module and, for sl240pnl, into a build of it without
# pictures, whose records the picture generator reads (cmake/art.cmake).
function(panel_parts target)
  add_library(${target} OBJECT ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  endif()
endfunction()
panel_parts(sl240pnl_parts ${PANEL_FRAMEWORK_SOURCES} ${PANEL_GAUGE_SOURCES} ${PANEL_PLATFORM_SOURCES})
panel_parts(qn28vx_parts ${PANEL_COMPANION_SOURCES})

include(${PROJECT_SOURCE_DIR}/cmake/art.cmake)

panel_module(sl240pnl
  SOURCES $<TARGET_OBJECTS:sl240pnl_parts> ${PANEL_RESOURCE_SOURCES} ${PANEL_ART_SOURCES_sl240pnl}
  LIBS ${PANEL_PLATFORM_LIBS})
# The companion's bitmaps and version resource, drawn at build time by companion/make_art.py: a resource
# script for windres, or the simulated platform's resource section on Linux.
set(_companion_art_dir ${CMAKE_BINARY_DIR}/assets/companion)
set(_companion_bitmaps)
foreach(id 1000 2000 2001 2003)
  list(APPEND _companion_bitmaps ${_companion_art_dir}/qn28vx_${id}.bmp)
endforeach()
if(WIN32)
  set(_companion_outputs ${CMAKE_BINARY_DIR}/assets/qn28vx.rc)
  set(_companion_option --rc ${CMAKE_BINARY_DIR}/assets/qn28vx.rc)
  set(PANEL_COMPANION_RESOURCES ${CMAKE_BINARY_DIR}/assets/qn28vx.rc)
  set(PANEL_COMPANION_LIBS)
else()
  set(_companion_table ${_companion_art_dir}/qn28vx_pictures)
  set(_companion_outputs ${_companion_table}.cpp ${_companion_table}.S ${_companion_table}.bin)
  set(_companion_option --table ${_companion_table})
  set(PANEL_COMPANION_RESOURCES ${_companion_table}.cpp ${_companion_table}.S)
  set_source_files_properties(${_companion_table}.S PROPERTIES OBJECT_DEPENDS ${_companion_table}.bin)
  set(PANEL_COMPANION_LIBS ${PANEL_PLATFORM_LIBS})
endif()
add_custom_command(
  OUTPUT ${_companion_outputs} ${_companion_bitmaps}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/companion/make_art.py --out ${_companion_art_dir}
          ${_companion_option}
  DEPENDS ${PROJECT_SOURCE_DIR}/companion/make_art.py
  COMMENT "Drawing the companion module's bitmaps"
  VERBATIM)
if(WIN32)
  set_source_files_properties(${CMAKE_BINARY_DIR}/assets/qn28vx.rc PROPERTIES OBJECT_DEPENDS "${_companion_bitmaps}")
endif()
panel_module(qn28vx SOURCES $<TARGET_OBJECTS:qn28vx_parts> ${PANEL_COMPANION_RESOURCES} LIBS ${PANEL_COMPANION_LIBS})

if(NOT PANEL_ART_ONLY)
  include(${PROJECT_SOURCE_DIR}/cmake/package.cmake)
endif()
