object Root1: TFixtureRoot
  Caption = 'It''s a form'#13#10'line two'
  object Widget1: TFixtureWidget
    Left = -12
    Caption = 'first part, ' +
      'second part'
    Font.Name = 'MS Sans Serif'
    Font.Size = 8
    Font.Color = clFixtureRed
    Color = $FF
    Anchors = [faLeft, faBottom]
    Align = falClient
    Visible = False
    Scale = 1.5
    Ratio = -2.5E-1
    Hint = 'short|long'
    Letter = #65
    Symbol = #$3A9
    Small = 255
    Big = 9000000000
    Value = 'text'
    Wide = 'caf'#233
    Short = 'short'
    OnClick = WidgetClick
    OnMouse = MouseMoved
    PopupMenu = Menu1
    Buddy = Root1.Menu1
    Lines.Strings = (
      'first'
      'second' + ' half'
      '')
    Columns = <
      item
        Caption = 'Name'
        Width = 170
      end
      item
        Caption = 'Value'
      end>
    Items.Data = {
      0A0B
      0C}
    object Child1: TFixtureWidget
      Left = 8
      Color = clFixtureFace
      Buddy = Root1
      PopupMenu = nil
      Value = Null
    end
  end
  object Menu1: TFixtureMenu
    Left = 16
    Top = 56
  end
end
