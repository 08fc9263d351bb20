# c
## g

bad
  x = y
e = { "\u00e9\U01F600" } { F(1, k: 2) }
f =
    um
      dois
