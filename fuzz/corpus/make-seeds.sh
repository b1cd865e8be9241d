#!/usr/bin/env bash
# Writes the hand-made seed inputs of each fuzz target into <folder>/<target>/ (default: this
# folder). Made at run time, so that no binary file is kept in the repository.
set -euo pipefail
out=${1:-$(dirname "$0")}

seed() { # seed <target> <name> <printf format...>
    local target=$1 name=$2
    shift 2
    mkdir -p "$out/$target"
    # shellcheck disable=SC2059
    printf "$@" >"$out/$target/$name"
}

# udp_receive: mode (0x01: a wait; 0x02: a bound of 20,000 held bytes), awaited command,
# datagrams the wait lasts, then records of sender (bits 0-2; bits 3-7: 50 ms steps before it
# arrives), kind (0x40: a header is added, its command the byte after the bytes; 0x80: repeated,
# the count in the next byte), length (2), bytes.
seed udp_receive one-report '\x00\x00\x00''\x00\x40\x00\x03abc\xfe'
seed udp_receive split-between-senders \
    '\x00\x00\x00''\x00\x00\x00\x05\x00\x00\x00\x0b\x00''\x01\x00\x00\x05\x00\x00\x00\x09\x00''\x00\x00\x00\x06\x00\x00\x07abc''\x01\x00\x00\x04\x00\x03xy'
seed udp_receive two-packets-one-datagram \
    '\x00\x00\x00''\x02\x00\x00\x14\x00\x00\x00\x0a\x00\x00\x00\x01hi\x00\x00\x00\x0a\x00\x00\x00\x02yo'
seed udp_receive wait-for-7 \
    '\x01\x07\x04''\x00\x40\x00\x01x\x03''\x01\x40\x00\x03yes\x07''\x00\x40\x00\x00\x07''\x02\x40\x00\x00\x07''\x00\x40\x00\x05after\x07'
seed udp_receive score-report-510 '\x00\x00\x00''\x00\x00\x00\x0b\x00\x00\x00\x0b\x00\x00\x01\xfeabc'
seed udp_receive impossible-lengths \
    '\x00\x00\x00''\x03\x00\x00\x08\x00\x00\x00\x04\x00\x00\x00\x01''\x04\x00\x00\x08\x7f\xff\xff\xff\x00\x00\x00\x01''\x05\x00\x00\x08\xff\xff\xff\xf8\x00\x00\x00\x01''\x03\x40\x00\x02ok\x01'
seed udp_receive many-tiny-packets '\x00\x00\x00''\x06\xc0\x00\x00\x03\xff'
z16='zzzzzzzzzzzzzzzz'
seed udp_receive forged-start-then-reports \
    '\x00\x00\x00''\x01\x00\x00\x04\x00\x01\x00\x00''\x01\x40\x00\x03abc\xfe''\x01\x40\x00\x03def\xfe'
seed udp_receive stale-after-a-second \
    '\x00\x00\x00''\x02\x00\x00\x05\x00\x00\x00\x20\x00''\xaa\x00\x00\x04\x00\x00\x00\x09''\x02\x40\x00\x02ok\x07'
seed udp_receive within-a-second \
    '\x00\x00\x00''\x02\x00\x00\x05\x00\x00\x00\x0a\x00''\x9a\x00\x00\x05\x00\x00\x07hi'
seed udp_receive bounded-senders "\\x02\\x00\\x00$(for s in 0 1 2 3 4 5 6 7; do printf '\\x0%s\\x80\\x00\\x10\\x00\\x01\\x00\\x00zzzzzzzzzzzz\\xff' "$s"; done)\\x01\\x40\\x00\\x02ok\\x07"
seed udp_receive largest-packet "\\x00\\x00\\x00\\x07\\x00\\x00\\x08\\x00\\x01\\x00\\x00\\x00\\x00\\x01\\xfe$(for _ in $(seq 17); do printf '\\x07\\x80\\x00\\x10%s\\xff' "$z16"; done)"

# group_address and scrambler: first byte even = UTF-8 text, odd = UTF-16 code units.
seed group_address abc '\x00abc'
seed group_address classroom '\x00ClassRoom'
seed group_address multicast '\x00239.1.2.3'
seed group_address not-multicast '\x00240.1.2.3'
seed group_address three-numbers '\x00224.1.2'
seed group_address five-numbers '\x00224.1.2.3.4'
seed group_address empty-numbers '\x00224...'
seed group_address long-number '\x00224.1.2.00000000000000000000003'
seed group_address leading-zeros '\x000239.010.002.03'
seed group_address empty-last '\x00224.1.2.'
seed group_address umlaut '\x00Klasse \xc3\xa4'
seed group_address utf16-surrogates '\x01K\x00l\x00\x3d\xd8\x00\xde\x00\xd8x\x00'

seed scrambler report '\x00Ann,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. Your time was 45 seconds., 03/05/26  10:15'
seed scrambler outside-ascii '\x00Zo\xc3\xab \xef\xbc\xa1 \xd9\xa3 0123456789 \xff\xfe'
seed scrambler utf16 '\x01A\x00z\x009\x00\x00\xd8\x41\x04'

# key_file: the file itself, or 'R' then runs of (count: 3 bytes, byte).
seed key_file two-lines 'Tallibox key\nclassroom12\n'
seed key_file crlf 'key\r\nroom12\r\n'
seed key_file one-line 'only one line'
seed key_file empty ''
seed key_file binary '\x00\xff\n\xfe\x00\r\xc3\n\x01'
seed key_file long-first-line 'R\x01\x00\x01k\x00\x00\x01\n\x00\x00\x05g'
seed key_file long-second-line 'R\x00\x00\x03k\x00\x00\x01\n\x01\x00\x00g\x00\x00\x01\n'
seed key_file cr 'key\rroom12\rmore\r'
seed key_file cr-then-lf 'key\rroom12\nmore'
seed key_file utf8-mark '\xef\xbb\xbfkey\r\nroom12\r\n'
seed key_file utf16le-mark '\xff\xfek\x00\r\x00\n\x00r\x00o\x00\x3d\xd8\x00\xde\r\x00\n\x00'
seed key_file utf16be-mark-cr '\xfe\xff\x00k\x00\r\x00r\x00o\x00o\x00m\x00\r'
seed key_file utf16le-no-mark 'k\x00\n\x00r\x00\xe4\x00m\x00\n\x00'
seed key_file utf16be-no-mark-odd '\x00k\x00\n\x00r\x00o\x00m\x001'
seed key_file nul-in-line-2 'key\nro\x00om\n'
seed key_file bad-utf8 'key\nr\xed\xa0\x80\xc3\n'
seed key_file passphrase 'key\nclassroom12\nFenster 7 Gr\xc3\xbcn\n'
seed key_file short-passphrase 'key\nclassroom12\nshort\n'
seed key_file cr-then-crlf-passphrase 'key\rroom12\r\npassphrase12\r'
seed key_file empty-line-3 'key\r\nroom12\r\n\r\nmore'
seed key_file utf16le-passphrase '\xff\xfek\x00\n\x00r\x00o\x00o\x00m\x001\x00\n\x00\xba\x03\xb1\x03\xbb\x03\xcc\x03x\x00x\x00x\x00x\x00x\x00x\x00x\x00x\x00'
seed key_file long-third-line 'R\x00\x00\x03k\x00\x00\x01\n\x00\x00\x06g\x00\x00\x01\n\x01\x00\x00p'
