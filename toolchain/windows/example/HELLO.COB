; HELLO.COB for the Windows build's cobol.com, which compiles with the
; kit's object-code assembler until the COBOL compiler is part of that
; build (the language is in toolchain/README.md). With READY TRACE on,
; every paragraph entered shows its name: the program says HELLO and
; WORLD three times, then STOP RUN.
.data
pcb:    .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch
        .addr 0, ints, labels, 0
area:   .space 16
items:  .space 16
scratch: .space 32
ints:   .word 3, 0
labels: .word 0
.code
        .program pcb, params
        line 1
        trace on
        perform hello, world_end, 0
        line 2
        stop
hello:  paragraph hello_end, "HELLO"
hello_end: end_range
world:  paragraph world_end, "WORLD"
world_end: end_range
params: .byte 0, 0
id:     .byte "HELLO ", 0, 0
        .addr 0
