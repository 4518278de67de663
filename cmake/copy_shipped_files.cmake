# Copies the files of one shipped folder of the repository (report layouts, pictures) into the same
# folder of the template and the sample company; none yet is no error.
foreach(company template SMP)
  file(MAKE_DIRECTORY ${BUILD}/${company}/${FOLDER})
  if(EXISTS ${SOURCE})
    file(GLOB shipped ${SOURCE}/*)
    if(shipped)
      file(COPY ${shipped} DESTINATION ${BUILD}/${company}/${FOLDER})
    endif()
  endif()
endforeach()
