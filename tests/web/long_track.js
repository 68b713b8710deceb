// A long recitation for the network tests, made from a short Ogg track: its
// audio pages over and over, renumbered, so that the browser streams it as it
// would a real recitation of several megabytes.
'use strict';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let r = n << 24;
  for (let i = 0; i < 8; i++) {
    r = r & 0x80000000 ? (r << 1) ^ 0x04c11db7 : r << 1;
  }
  return r >>> 0;
});

function oggCrc(page) {
  let crc = 0;
  for (const byte of page) {
    crc = ((crc << 8) ^ crcTable[((crc >>> 24) ^ byte) & 0xff]) >>> 0;
  }
  return crc;
}

function pagesOf(bytes) {
  const pages = [];
  for (let at = 0; at < bytes.length;) {
    const segments = bytes[at + 26];
    let size = 27 + segments;
    for (let i = 0; i < segments; i++) {
      size += bytes[at + 27 + i];
    }
    pages.push(Buffer.from(bytes.subarray(at, at + size)));
    at += size;
  }
  return pages;
}

// The track in SHORT (an Ogg Vorbis file) COPIES times over, as one stream.
function longTrack(short, copies) {
  const pages = pagesOf(short);
  const audio = pages.filter((page) => page.readBigInt64LE(6) > 0n);
  const headers = pages.slice(0, pages.indexOf(audio[0]));
  const length = audio[audio.length - 1].readBigInt64LE(6);
  const out = headers.map((page) => Buffer.from(page));
  let sequence = headers.length;
  for (let copy = 0; copy < copies; copy++) {
    for (const original of audio) {
      const page = Buffer.from(original);
      page.writeBigInt64LE(original.readBigInt64LE(6) + length * BigInt(copy), 6);
      page.writeUInt32LE(sequence++, 18);
      const last = copy === copies - 1 && original === audio[audio.length - 1];
      page[5] = (page[5] & ~0x04) | (last ? 0x04 : 0);  // end of stream only at the very end
      page.writeUInt32LE(0, 22);
      page.writeUInt32LE(oggCrc(page), 22);
      out.push(page);
    }
  }
  return Buffer.concat(out);
}

module.exports = { longTrack };
