# One page of the manual: Markdown PAGE (a path) into HTML OUT with pandoc (PANDOC), the manual's
# style, contents bar and links between pages. Any warning of pandoc's fails it.
#   cmake -DPANDOC=pandoc -DPAGE=hotwater.md -DOUT=hotwater.html -P make_page.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
execute_process(
  COMMAND ${PANDOC} --fail-if-warnings --from=markdown --to=html5 --standalone
          --shift-heading-level-by=-1 --variable lang=zh-CN --css=manual.css
          --lua-filter=${here}/page_links.lua --include-before-body=${here}/contents.html
          --output=${OUT} ${PAGE}
  RESULT_VARIABLE failed ERROR_VARIABLE messages)
if(failed OR NOT messages STREQUAL "")
  message(FATAL_ERROR "pandoc on ${PAGE}:\n${messages}")
endif()
