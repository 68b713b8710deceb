# cmake -DSITE=DIR -DTEMPLATE=sw.js -P web_service_worker.cmake
# Writes DIR/sw.js: the template after the lines naming the version (a hash of
# every file the service worker keeps), those files and the SHA-256 of each
# ("./" is index.html).
set(kept ./ page.js manifest.webmanifest rafilon.js rafilon.wasm rafilon.data
  icons/icon-192.png icons/icon-512.png)
set(hashes "")
set(hash_entries "")
foreach(file IN LISTS kept)
  set(name ${file})
  if(file STREQUAL "./")
    set(name index.html)
  endif()
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes ${hash})
  list(APPEND hash_entries "'${file}': '${hash}'")
endforeach()
file(READ ${TEMPLATE} body)
string(SHA256 version "${hashes}${body}")
string(SUBSTRING ${version} 0 16 version)
list(TRANSFORM kept PREPEND "'")
list(TRANSFORM kept APPEND "'")
list(JOIN kept ", " file_list)
list(JOIN hash_entries ",\n  " hash_list)
file(WRITE ${SITE}/sw.js.new "'use strict';\nconst version = '${version}';\nconst appFiles = [${file_list}];\n"
  "const appHashes = {\n  ${hash_list},\n};\n${body}")
file(RENAME ${SITE}/sw.js.new ${SITE}/sw.js)
