# Renders SOURCE to OUTPUT with CSOUND. Csound cannot be silenced, so its log is shown only on failure.
get_filename_component(source_dir ${SOURCE} DIRECTORY)
execute_process(
    COMMAND ${CSOUND} --nodisplays --wave --format=float --output=${OUTPUT}
            --env:INCDIR=${CMAKE_CURRENT_LIST_DIR}/instruments --env:INCDIR+=${source_dir} ${SOURCE}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
# A division by zero is only a warning to Csound, but it ruins the sound.
if(failed OR log MATCHES "Division by zero")
    message(FATAL_ERROR "${log}")
endif()
