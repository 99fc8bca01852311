# The module's sounds, synthesised at build time by assets/make_sounds.py: embedded as "WAVE" and named
# raw-data resources (a resource script on Windows, a generated table on Linux), the nine sound-folder files
# laid out in the test host folder, and the install folder of the gau build.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PANEL_SOUND_DIR ${CMAKE_BINARY_DIR}/assets/sounds)
set(PANEL_HOST_SOUND_DIR "${CMAKE_BINARY_DIR}/hostdir/Sound/Skyloft K240")
set(PANEL_SOUND_FILES
  "CLEAR.wav" "SL240_GYRO_UP.WAV" "SL240_GYRO_DN.WAV" "240_FP.WAV" "SL240_BRAKE ON.wav" "SL240_BRAKE OFF.wav"
  "SL240_FUEL_SELECT.wav" "SL240_DOOR_OPEN.wav" "SL240_DOOR_CLOSE.wav")
set(PANEL_NAMED_SOUNDS WAV_CLICK1 WAV_CLICK2 WAV_CLICK5 WAV_COMM_STATIC WAV_T300 WAV_T1000)

set(_sound_outputs)
foreach(name ${PANEL_NAMED_SOUNDS})
  list(APPEND _sound_outputs "${PANEL_SOUND_DIR}/${name}.wav")
endforeach()
set(_folder_outputs)
foreach(file ${PANEL_SOUND_FILES})
  list(APPEND _sound_outputs "${PANEL_SOUND_DIR}/${file}")
  list(APPEND _folder_outputs "${PANEL_HOST_SOUND_DIR}/${file}")
endforeach()

if(WIN32)
  enable_language(RC)
  set(_resource_source ${CMAKE_BINARY_DIR}/assets/sounds.rc)
  set(_resource_option --rc ${_resource_source})
else()
  set(_resource_source ${CMAKE_BINARY_DIR}/assets/sound_resources.cpp)
  set(_resource_option --cpp ${_resource_source})
endif()

add_custom_command(
  OUTPUT ${_resource_source} ${_sound_outputs} ${_folder_outputs}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/assets/make_sounds.py
          --out ${PANEL_SOUND_DIR} --folder ${PANEL_HOST_SOUND_DIR} ${_resource_option}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/make_sounds.py
  COMMENT "Synthesising the panel sounds"
  VERBATIM)
add_custom_target(panel_sounds ALL DEPENDS ${_resource_source} ${_sound_outputs} ${_folder_outputs})

# The test host folder also has the Gauges folder where the module keeps its settings file (the profile
# call creates a missing file, not a missing folder).
if(NOT WIN32)
  add_custom_target(hostdir_gauges ALL COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/hostdir/Gauges)
endif()

set(PANEL_RESOURCE_SOURCES ${_resource_source})
if(WIN32)
  set_source_files_properties(${_resource_source} PROPERTIES OBJECT_DEPENDS "${_sound_outputs}")
endif()
