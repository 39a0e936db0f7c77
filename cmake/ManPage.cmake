# Writes the manual page vestrel.1 from the program's own --help text, in one
# language. Run with cmake -P and:
#   VESTREL   the built program
#   OUT       the page to write
#   LOCALE    the locale the help is asked in, e.g. en_US.UTF-8 (the program's
#             language follows the locale when its settings choose none)
#   HOME      an empty folder to stand for the user's settings
#   NAME      the page's one-line description, after "vestrel \-"
#   HEADINGS  "manual title|NAME|DESCRIPTION" in the page's language
#   VERSION, DATE (YYYY-MM-DD)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_MESSAGES --unset=LANG
          LC_ALL=${LOCALE} XDG_CONFIG_HOME=${HOME} ${VESTREL} --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${VESTREL} --help failed: ${status}")
endif()

# The usage line names the program as it was started; the page names it as
# it is installed.
string(REGEX REPLACE "^([^ ]+) [^ ]+" "\\1 vestrel" help "${help}")

# roff: backslashes written as \e, hyphens as minus signs (they are options),
# and no line may begin with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")

string(REPLACE "-" "\\-" version "${VERSION}")
string(REPLACE "|" ";" headings "${HEADINGS}")
list(GET headings 0 manual)
list(GET headings 1 name_heading)
list(GET headings 2 description_heading)
file(WRITE ${OUT}
".TH VESTREL 1 \"${DATE}\" \"Vestrel ${version}\" \"${manual}\"
.SH ${name_heading}
vestrel \\- ${NAME}
.SH ${description_heading}
.nf
${help}
.fi
")
