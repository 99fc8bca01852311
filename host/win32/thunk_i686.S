/* panel_misaligned_call(fn, nwords, args...): copies the nwords argument words to a stack whose pointer
   is 4 modulo 16 at the call, then calls fn (callee pops; eax, edx and st(0) pass through untouched). */
    .text
    .globl _panel_misaligned_call
    .def _panel_misaligned_call; .scl 2; .type 32; .endef
_panel_misaligned_call:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl 12(%ebp), %ecx
    leal 16(%ebp), %esi
    movl %ecx, %eax
    shll $2, %eax
    negl %eax
    addl %esp, %eax
    subl $32, %eax
    andl $-16, %eax
    addl $4, %eax
    movl %eax, %esp
    movl %esp, %edi
    cld
    rep movsl
    call *8(%ebp)
    leal -8(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebp
    ret
