# The module's translations: Portuguese texts in the code (tr()), Spanish and
# English in vorna_es.ts / vorna_en.ts. See translations/README.md.
#
# vorna_add_module_translations(<target>) compiles the .ts files into .qm,
# embeds them in <target> under :/i18n/ and adds the target
# <target>_lupdate (and the global update_translations) that scans the
# sources of every subsystem for new or changed texts.
function(vorna_add_module_translations target)
  set(ts_files
    ${PROJECT_SOURCE_DIR}/translations/vorna_es.ts
    ${PROJECT_SOURCE_DIR}/translations/vorna_en.ts)
  set(patterns "")
  foreach(folder platform/ui shell forms devices labels station automation prelabels lines integration)
    list(APPEND patterns
      ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
      ${PROJECT_SOURCE_DIR}/${folder}/*.h
      ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS LIST_DIRECTORIES false ${patterns})
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    SOURCES ${sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -source-language pt_BR -locations relative -no-obsolete)
endfunction()
