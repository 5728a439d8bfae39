# Writes the site's service worker (cmake -P): the template web/service-worker.js with the
# list of every file of the site and a version made of their names and contents, so that
# any change to the site changes the worker.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -DOUTPUT=FILE -P web_worker.cmake
get_filename_component(worker ${OUTPUT} NAME)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
set(contents "")
set(listed "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  list(APPEND listed "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 VELDOR_SITE_VERSION)
list(JOIN listed ", " VELDOR_SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
