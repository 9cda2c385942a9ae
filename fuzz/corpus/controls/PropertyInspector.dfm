object PropertyInspector: TForm
  Left = 0
  Top = 150
  Caption = 'Object Inspector'
  ClientHeight = 420
  ClientWidth = 240
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object ObjectPanel: TPanel
    Left = 0
    Top = 0
    Width = 240
    Height = 24
    Align = alTop
    BevelOuter = bvLowered
    object ObjectLabel: TLabel
      Left = 6
      Top = 5
      Caption = 'Form1: TForm1'
    end
  end
  object TabsPanel: TPanel
    Left = 0
    Top = 24
    Width = 240
    Height = 24
    Align = alTop
    BevelOuter = bvNone
    object PropertiesTab: TButton
      Left = 2
      Top = 1
      Width = 80
      Height = 22
      Caption = 'Properties'
      TabOrder = 0
    end
    object EventsTab: TButton
      Left = 84
      Top = 1
      Width = 80
      Height = 22
      Caption = 'Events'
      TabOrder = 1
    end
  end
  object PropertyList: TListView
    Left = 0
    Top = 48
    Width = 240
    Height = 353
    Align = alClient
    Columns = <
      item
        Caption = 'Property'
        Width = 110
      end
      item
        Caption = 'Value'
        Width = 120
      end>
    GridLines = True
    HideSelection = False
    PopupMenu = InspectorPopup
    ReadOnly = True
    RowSelect = True
    TabOrder = 2
    ViewStyle = vsReport
  end
  object EventsList: TListView
    Left = 0
    Top = 48
    Width = 240
    Height = 353
    Align = alClient
    Columns = <
      item
        Caption = 'Event'
        Width = 110
      end
      item
        Caption = 'Handler'
        Width = 120
      end>
    GridLines = True
    HideSelection = False
    PopupMenu = InspectorPopup
    ReadOnly = True
    RowSelect = True
    TabOrder = 3
    ViewStyle = vsReport
    Visible = False
  end
  object InspectorStatus: TStatusBar
    Left = 0
    Top = 401
    Width = 240
    Height = 19
    AutoHint = False
    SimplePanel = True
    SimpleText = 'All shown'
  end
  object InspectorPopup: TPopupMenu
    Left = 184
    Top = 96
    object InspectorViewItem: TMenuItem
      Caption = '&View'
      object InspectorByCategoryItem: TMenuItem
        Caption = 'by &Category'
        GroupIndex = 1
        RadioItem = True
      end
      object InspectorByNameItem: TMenuItem
        Caption = 'by &Name'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
    end
    object InspectorLine1: TMenuItem
      Caption = '-'
    end
    object InspectorExpandItem: TMenuItem
      Caption = '&Expand'
      Hint = 'Shows the properties of a class-typed property'
    end
    object InspectorCollapseItem: TMenuItem
      Caption = 'C&ollapse'
      Hint = 'Hides them again'
    end
    object InspectorLine2: TMenuItem
      Caption = '-'
    end
    object InspectorStayOnTopItem: TMenuItem
      Caption = '&Stay On Top'
      Checked = True
    end
    object InspectorHideItem: TMenuItem
      Caption = '&Hide'
    end
    object InspectorLine3: TMenuItem
      Caption = '-'
    end
    object InspectorHelpItem: TMenuItem
      Caption = 'Help'
      ShortCut = 112
    end
  end
end
