object Root1: TFixtureRoot
  object Widget1: TFixtureWidget
    object Panel1: TFixtureWidget
      object Inner1: TFixtureWidget
        Anchors = []
        Value = 12.5
        Tag = 3
      end
      object TFixtureMenu
      end
    end
  end
end
