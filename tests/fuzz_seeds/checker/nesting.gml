1a = ((((((((((((b[(((c)))] + f(g(h(i(j(k(1)))))))))))))))))
if a if b if c while d with e repeat f { { { begin x = 1 end } } }
