object Root1: TFixtureRoot
  object Widget1: TFixtureWidget
    Left = x
  end
end
