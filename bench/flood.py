#!/usr/bin/env python3
"""Sends one datagram from each of many source addresses of 127/8 to a group address, as anyone
on a network could (every address of 127/8 is this computer's own, so each socket can be bound to
one). Each datagram is the start of a packet that declares the largest length a collector takes,
so that a collector keeps it unfinished. It waits whenever more than 512 KiB lie unread in the
collector's receive buffer, so that the kernel drops few of them and the collector sees the
flood. Only for a network namespace of loopback alone: it refuses to run where any other interface
exists.

    flood.py GROUP_ADDRESS PORT SENDERS BYTES
"""
import socket
import struct
import sys
import time


def unread(port):
    """Bytes waiting in the receive buffers of the sockets bound to the port."""
    waiting = 0
    with open("/proc/net/udp") as table:
        for line in table.readlines()[1:]:
            fields = line.split()
            if fields[1].endswith(f":{port:04X}"):
                waiting += int(fields[4].split(":")[1], 16)
    return waiting


def main():
    group, port, senders, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    interfaces = sorted(name for _, name in socket.if_nameindex())
    if interfaces != ["lo"]:
        sys.exit(f"refusing to send: interfaces {interfaces}, not loopback alone")
    # A header declaring 256 KiB (the largest packet taken), then filler, cut to the datagram's size.
    datagram = (struct.pack(">ii", 256 * 1024, 511) + b"f" * size)[:size]
    started = time.monotonic()
    for i in range(senders):
        source = f"127.{10 + (i >> 16)}.{(i >> 8) & 255}.{i & 255}"
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.bind((source, 0))
            s.sendto(datagram, (group, port))
        while i % 16 == 0 and unread(port) > 512 * 1024:
            time.sleep(0.001)
    took = time.monotonic() - started
    print(f"sent {senders} datagrams of {size} bytes from {senders} addresses in {took:.1f} s")


if __name__ == "__main__":
    main()
