# The translations of Zorvadi and tallibox: translations/languages.txt lists the languages and
# whether each is finished, translations/zorvadi_CODE.ts holds each one's texts. Each catalogue is
# compiled (lrelease) into Resources/translations/zorvadi_CODE.qm, where the programs load the one
# of the language in use.
#
# ZORVADI_FINISHED_TRANSLATIONS and ZORVADI_STARTED_TRANSLATIONS: the codes (for BuildConfig.h);
# ZORVADI_TS_FILES: the catalogues; ZORVADI_QM_FILES: what they are compiled into.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ZORVADI_LANGUAGES_FILE ${PROJECT_SOURCE_DIR}/translations/languages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORVADI_LANGUAGES_FILE})
file(STRINGS ${ZORVADI_LANGUAGES_FILE} _language_lines)
set(_finished)
set(_started)
foreach(_line IN LISTS _language_lines)
  if(_line MATCHES "^[ \t]*(#|$)")
    continue()
  elseif(_line MATCHES "^([A-Za-z]+(_[A-Z]+)?)[ \t]+(finished|started)[ \t]*$")
    list(APPEND _${CMAKE_MATCH_3} ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "translations/languages.txt: cannot read the line \"${_line}\"")
  endif()
endforeach()
string(JOIN " " ZORVADI_FINISHED_TRANSLATIONS ${_finished})
string(JOIN " " ZORVADI_STARTED_TRANSLATIONS ${_started})
set(ZORVADI_LANGUAGES ${_finished} ${_started})

set(ZORVADI_TS_FILES)
foreach(_code IN LISTS ZORVADI_LANGUAGES)
  list(APPEND ZORVADI_TS_FILES ${PROJECT_SOURCE_DIR}/translations/zorvadi_${_code}.ts)
endforeach()
set_source_files_properties(${ZORVADI_TS_FILES} PROPERTIES OUTPUT_LOCATION ${ZORVADI_RESOURCE_DIR}/translations)
add_custom_target(zorvadi_translations ALL)
qt_add_lrelease(zorvadi_translations TS_FILES ${ZORVADI_TS_FILES} OPTIONS -silent
                QM_FILES_OUTPUT_VARIABLE ZORVADI_QM_FILES)

# cmake --build build --target update_translations: the catalogues brought up to date with the
# sources (new texts added untranslated, texts no longer used marked so), as the check of the
# test command expects them.
add_custom_target(update_translations
  COMMAND ${CMAKE_COMMAND} -E env LUPDATE=$<TARGET_FILE:Qt6::lupdate>
          bash ${PROJECT_SOURCE_DIR}/scripts/update-translations.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Bringing translations/zorvadi_*.ts up to date with the sources"
  VERBATIM)

# The menu entries and AppStream data in every language: packaging/po/CODE.po (made from
# packaging/po/packaging.pot) for each language, merged by msgfmt into the file configured from
# the template (@VARIABLES@ filled). At configuration time, so that install and the package take
# the result like any configured file.
find_program(ZORVADI_MSGFMT msgfmt REQUIRED)
set(_po_dir ${CMAKE_BINARY_DIR}/packaging/po)
file(MAKE_DIRECTORY ${_po_dir})
string(REPLACE ";" " " _linguas "${ZORVADI_LANGUAGES}")
file(WRITE ${_po_dir}/LINGUAS "${_linguas}\n")
foreach(_code IN LISTS ZORVADI_LANGUAGES)
  set(_po ${PROJECT_SOURCE_DIR}/packaging/po/${_code}.po)
  if(NOT EXISTS ${_po})
    message(FATAL_ERROR "packaging/po/${_code}.po is missing: the menu entries in that language")
  endif()
  configure_file(${_po} ${_po_dir}/${_code}.po COPYONLY)
endforeach()

function(zorvadi_translated_packaging template output)
  get_filename_component(_name ${output} NAME)
  set(_untranslated ${CMAKE_BINARY_DIR}/packaging/untranslated/${_name})
  configure_file(${template} ${_untranslated} @ONLY)
  if(_name MATCHES "\\.desktop$")
    set(_kind --desktop)
  else()
    set(_kind --xml)
  endif()
  execute_process(COMMAND ${ZORVADI_MSGFMT} ${_kind} --template=${_untranslated} -d ${_po_dir} -o ${output}
                  RESULT_VARIABLE _result ERROR_VARIABLE _error)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "msgfmt could not translate ${template}: ${_error}")
  endif()
endfunction()
