object Root1: TFixtureRoot
  object Widget1: TFixtureWidget
    Caption = 'from a resource'
  end
end
