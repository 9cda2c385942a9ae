object Root1: TFixtureRoot
  Caption = #$1F600'x'#0'''y'''
  object Widget1: TFixtureWidget
    Hint = ''
    Wide = #$D7FF#$E000#1114111
    Short = 'a' + #9 + 'b'
    Lines.Strings = ()
    Value = True
    Big = -$7FFFFFFFFFFFFFFF
  end
end
