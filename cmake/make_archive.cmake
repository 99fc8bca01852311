# cmake -DSTAGE=DIR -DARCHIVE=FILE -P: zips every file under DIR into FILE, named relative to DIR, in name
# order with one fixed time stamp, so the same files always give the same archive.
file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT _files)
file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip --mtime=2002-01-01T00:00:00Z -- ${_files}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cannot write ${ARCHIVE}")
endif()
