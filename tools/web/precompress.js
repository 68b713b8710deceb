// Writes beside each of the site's text and WebAssembly files its brotli copy
// (FILE.br, at the best quality) and its gzip copy (FILE.gz), as a static host
// keeps them to send compressed (tools/web/serve.js does). A copy that unpacks
// to the file as it is now is left as it is.
//   node tools/web/precompress.js SITE
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// The types the server sends compressed.
const { compressible } = require('./serve.js');

const copies = [
  { suffix: '.br', unpack: zlib.brotliDecompressSync, make: (bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }) },
  { suffix: '.gz', unpack: zlib.gunzipSync, make: (bytes) => zlib.gzipSync(bytes, { level: 9 }) },
];

function walk(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      walk(file);
    } else if (compressible.has(path.extname(file))) {
      const bytes = fs.readFileSync(file);
      for (const { suffix, unpack, make } of copies) {
        const copy = file + suffix;
        if (fs.existsSync(copy) && unpack(fs.readFileSync(copy)).equals(bytes)) {
          // Dated after the file, so that serve.js takes it as current.
          fs.utimesSync(copy, new Date(), new Date());
          continue;
        }
        fs.writeFileSync(copy + '.new', make(bytes));
        fs.renameSync(copy + '.new', copy);
      }
    }
  }
}

if (!process.argv[2]) {
  console.error('usage: node tools/web/precompress.js SITE');
  process.exit(2);
}
walk(process.argv[2]);
