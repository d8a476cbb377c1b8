#!/usr/bin/env python3
"""A web server on loopback that takes every connection and never answers. Prints its port
once it listens, then one line "accepted" for each connection it holds; serves until it is
killed."""
import socket

server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
held = []
while True:
    conn, _ = server.accept()
    held.append(conn)  # never answered, never closed
    print("accepted", flush=True)
