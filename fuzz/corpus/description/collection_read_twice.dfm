object Root1: TFixtureRoot
  object Widget1: TFixtureWidget
    Columns = <
      item
        Buddy = Widget1
      end>
    Columns = <>
  end
end
