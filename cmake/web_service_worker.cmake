# cmake -DSITE=DIR -DTEMPLATE=sw.js -P web_service_worker.cmake
# Writes DIR/sw.js: the template after the lines naming the version (a hash of
# every file the service worker keeps) and those files.
set(kept ./ index.html page.js manifest.webmanifest rafilon.js rafilon.wasm rafilon.data
  icons/icon-192.png icons/icon-512.png)
set(hashes "")
foreach(file IN LISTS kept)
  if(NOT file STREQUAL "./")
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes ${hash})
  endif()
endforeach()
file(READ ${TEMPLATE} body)
string(SHA256 version "${hashes}${body}")
string(SUBSTRING ${version} 0 16 version)
list(TRANSFORM kept PREPEND "'")
list(TRANSFORM kept APPEND "'")
list(JOIN kept ", " file_list)
file(WRITE ${SITE}/sw.js.new "'use strict';\nconst version = '${version}';\nconst appFiles = [${file_list}];\n${body}")
file(RENAME ${SITE}/sw.js.new ${SITE}/sw.js)
