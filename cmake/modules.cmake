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
    # No unique symbols, so that unloading really unloads and a reload starts from the image again.
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
    target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map -Wl,-z,defs)
  endif()
endfunction()

panel_module(sl240pnl
  SOURCES ${PANEL_FRAMEWORK_SOURCES} ${PANEL_GAUGE_SOURCES} ${PANEL_PLATFORM_SOURCES} ${PANEL_RESOURCE_SOURCES}
  LIBS ${PANEL_PLATFORM_LIBS})
# The companion's bitmaps and version resource, drawn at build time by companion/make_art.py.
set(PANEL_COMPANION_RESOURCES)
if(WIN32)
  set(_companion_art_dir ${CMAKE_BINARY_DIR}/assets/companion)
  set(_companion_rc ${CMAKE_BINARY_DIR}/assets/qn28vx.rc)
  set(_companion_bitmaps)
  foreach(id 1000 2000 2001 2003)
    list(APPEND _companion_bitmaps ${_companion_art_dir}/qn28vx_${id}.bmp)
  endforeach()
  add_custom_command(
    OUTPUT ${_companion_rc} ${_companion_bitmaps}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/companion/make_art.py --out ${_companion_art_dir}
            --rc ${_companion_rc}
    DEPENDS ${PROJECT_SOURCE_DIR}/companion/make_art.py
    COMMENT "Drawing the companion module's bitmaps"
    VERBATIM)
  set_source_files_properties(${_companion_rc} PROPERTIES OBJECT_DEPENDS "${_companion_bitmaps}")
  list(APPEND PANEL_COMPANION_RESOURCES ${_companion_rc})
endif()
panel_module(qn28vx SOURCES ${PANEL_COMPANION_SOURCES} ${PANEL_COMPANION_RESOURCES})
