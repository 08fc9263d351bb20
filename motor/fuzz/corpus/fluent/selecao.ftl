a = b
-t = T
    .g = m
c = { -t(x: "y") } { a } { $n }
d = { $n ->
    [0] z
    [one] u
   *[other] o
}
