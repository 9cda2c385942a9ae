object PropsView: TPropsView
  Left = 60
  Top = 75
  Width = 901
  Height = 623
  Caption = 'PropsView'
  Color = clBtnFace
  Constraints.MinHeight = 240
  Constraints.MinWidth = 520
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OnActivate = FormActivate
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 893
    Height = 24
    AutoSize = True
    Caption = 'ToolBar1'
    Flat = True
    Images = ImageList1
    ParentShowHint = False
    PopupMenu = PopupMenu2
    ShowHint = True
    TabOrder = 0
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Action = IntegerAction
    end
    object ToolButton2: TToolButton
      Left = 23
      Top = 0
      Action = FloatAction
    end
    object ToolButton3: TToolButton
      Left = 46
      Top = 0
      Action = StringAction
    end
    object ToolButton4: TToolButton
      Left = 69
      Top = 0
      Action = CharAction
    end
    object ToolButton5: TToolButton
      Left = 92
      Top = 0
      Width = 8
      Caption = 'ToolButton5'
      ImageIndex = -1
      Style = tbsSeparator
    end
    object ToolButton6: TToolButton
      Left = 100
      Top = 0
      Action = EnumAction
    end
    object ToolButton7: TToolButton
      Left = 123
      Top = 0
      Action = SetAction
    end
    object ToolButton8: TToolButton
      Left = 146
      Top = 0
      Action = ArrayAction
    end
    object ToolButton9: TToolButton
      Left = 169
      Top = 0
      Width = 8
      Caption = 'ToolButton9'
      ImageIndex = -1
      Style = tbsSeparator
    end
    object ToolButton10: TToolButton
      Left = 177
      Top = 0
      Action = ClassAction
    end
    object ToolButton11: TToolButton
      Left = 200
      Top = 0
      Action = MethodAction
    end
    object ToolButton12: TToolButton
      Left = 223
      Top = 0
      Width = 8
      Caption = 'ToolButton12'
      ImageIndex = -1
      Style = tbsSeparator
    end
    object ToolButton13: TToolButton
      Left = 231
      Top = 0
      Action = RecordAction
    end
    object ToolButton14: TToolButton
      Left = 254
      Top = 0
      Action = VariantAction
    end
    object ToolButton15: TToolButton
      Left = 277
      Top = 0
      Action = UnknownAction
    end
    object ToolButton16: TToolButton
      Left = 300
      Top = 0
      Action = InterfacesAction
    end
    object ToolButton17: TToolButton
      Left = 323
      Top = 0
      Width = 8
      Caption = 'ToolButton17'
      ImageIndex = -1
      Style = tbsSeparator
    end
    object ToolButton18: TToolButton
      Left = 331
      Top = 0
      Action = GotoSourceAction
    end
    object ToolButton19: TToolButton
      Left = 354
      Top = 0
      Action = GoBackAction
    end
    object ToolButton20: TToolButton
      Left = 377
      Top = 0
      Width = 8
      Caption = 'ToolButton20'
      ImageIndex = -1
      Style = tbsSeparator
    end
    object ToolButton21: TToolButton
      Left = 385
      Top = 0
      Action = ViewClassesAction
    end
    object ToolButton22: TToolButton
      Left = 408
      Top = 0
      Action = ViewComponentsAction
    end
    object ToolButton23: TToolButton
      Left = 431
      Top = 0
      Action = ViewControlsAction
    end
  end
  object Splitter1: TSplitter
    Left = 343
    Top = 24
    Width = 4
    Height = 534
    Beveled = True
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 558
    Width = 893
    Height = 19
    SimplePanel = True
  end
  object TreeView1: TTreeView
    Left = 0
    Top = 24
    Width = 343
    Height = 534
    Align = alLeft
    HideSelection = False
    Images = ImageList1
    Indent = 19
    PopupMenu = PopupMenu3
    ReadOnly = True
    RowSelect = True
    SortType = stText
    TabOrder = 1
    OnAdvancedCustomDrawItem = TreeView1AdvancedCustomDrawItem
    OnChange = TreeView1Change
  end
  object ListView1: TListView
    Left = 347
    Top = 24
    Width = 546
    Height = 534
    Align = alClient
    Columns = <
      item
        Caption = 'Name'
        Width = 170
      end
      item
        Caption = 'Value'
        Width = 170
      end
      item
        Caption = 'Type'
        Width = 90
      end
      item
        Caption = 'Class'
        Width = 90
      end>
    FlatScrollBars = True
    GridLines = True
    ReadOnly = True
    RowSelect = True
    PopupMenu = PopupMenu1
    SmallImages = ImageList1
    TabOrder = 2
    ViewStyle = vsReport
    OnAdvancedCustomDrawItem = ListView1AdvancedCustomDrawItem
  end
  object ImageList1: TImageList
    Left = 16
    Top = 56
    ResourceName = ':/PropViewMain/ImageList1.png'
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 48
    Top = 56
    object UnknownAction: TAction
      Category = 'Properties'
      Caption = 'Unknowns'
      Hint = 'Unknowns|Show/hide unknown properties'
      ImageIndex = 0
      ShortCut = 16469
      OnExecute = UnknownActionExecute
    end
    object IntegerAction: TAction
      Category = 'Properties'
      Caption = 'Integers'
      Hint = 'Integers|Show/hide integer properties'
      ImageIndex = 1
      ShortCut = 16457
      OnExecute = UnknownActionExecute
    end
    object CharAction: TAction
      Category = 'Properties'
      Caption = 'Characters'
      Hint = 'Characters|Show/hide character properties'
      ImageIndex = 2
      ShortCut = 16451
      OnExecute = UnknownActionExecute
    end
    object EnumAction: TAction
      Category = 'Properties'
      Caption = 'Enumerations'
      Hint = 'Enumerations|Show/hide enumeration properties'
      ImageIndex = 3
      ShortCut = 16453
      OnExecute = UnknownActionExecute
    end
    object FloatAction: TAction
      Category = 'Properties'
      Caption = 'Floats'
      Hint = 'Floats|Show/hide float properties'
      ImageIndex = 4
      ShortCut = 16454
      OnExecute = UnknownActionExecute
    end
    object StringAction: TAction
      Category = 'Properties'
      Caption = 'Strings'
      Checked = True
      Hint = 'Strings|Show/hide string properties'
      ImageIndex = 5
      ShortCut = 16467
      OnExecute = UnknownActionExecute
    end
    object SetAction: TAction
      Category = 'Properties'
      Caption = 'Sets'
      Hint = 'Sets|Show/hide "set" properties'
      ImageIndex = 6
      ShortCut = 16468
      OnExecute = UnknownActionExecute
    end
    object ClassAction: TAction
      Category = 'Properties'
      Caption = 'Classes'
      Checked = True
      Hint = 'Classes|Show/hide class properties'
      ImageIndex = 7
      ShortCut = 16460
      OnExecute = UnknownActionExecute
    end
    object MethodAction: TAction
      Category = 'Properties'
      Caption = 'Methods'
      Checked = True
      Hint = 'Methods|Show/hide methods properties'
      ImageIndex = 8
      ShortCut = 16461
      OnExecute = UnknownActionExecute
    end
    object VariantAction: TAction
      Category = 'Properties'
      Caption = 'Variants'
      Checked = True
      Hint = 'Variants|Show/hide variants properties'
      ImageIndex = 12
      ShortCut = 16470
      OnExecute = UnknownActionExecute
    end
    object ArrayAction: TAction
      Category = 'Properties'
      Caption = 'Arrays'
      Hint = 'Arrays|Show/hide arrays properties'
      ImageIndex = 13
      ShortCut = 16449
      OnExecute = UnknownActionExecute
    end
    object RecordAction: TAction
      Category = 'Properties'
      Caption = 'Records'
      Hint = 'Records|Show/hide records properties'
      ImageIndex = 14
      ShortCut = 16466
      OnExecute = UnknownActionExecute
    end
    object InterfacesAction: TAction
      Category = 'Properties'
      Caption = 'Interfaces'
      Hint = 'Interfaces|Show/hide interfaces properties'
      ImageIndex = 15
      ShortCut = 16462
      OnExecute = UnknownActionExecute
    end
    object GotoSourceAction: TAction
      Category = 'Actions'
      Caption = 'Goto Object'
      Enabled = False
      Hint = 'Goto Object|Go to referenced object'
      ImageIndex = 17
      OnExecute = GotoSourceActionExecute
      OnUpdate = GotoSourceActionUpdate
    end
    object ViewClassesAction: TAction
      Category = 'View'
      Caption = 'Objects'
      Checked = True
      Hint = 'View Objects|View Objects'
      ImageIndex = 18
      OnExecute = ViewControlsActionExecute
    end
    object ViewComponentsAction: TAction
      Category = 'View'
      Caption = 'Components'
      Checked = True
      Hint = 'View Components|View Components'
      ImageIndex = 16
      OnExecute = ViewControlsActionExecute
    end
    object ViewControlsAction: TAction
      Category = 'View'
      Caption = 'Controls'
      Checked = True
      Hint = 'View Controls|View Controls'
      ImageIndex = 19
      OnExecute = ViewControlsActionExecute
    end
    object ViewNonamesAction: TAction
      Category = 'View'
      Caption = 'No names'
      Hint = 'View comonents without names|View comonents without names'
      ImageIndex = -1
      OnExecute = ViewControlsActionExecute
    end
    object GoBackAction: TAction
      Category = 'Actions'
      Caption = 'Go back'
      Hint = 'Go back|Go back'
      ImageIndex = 21
      OnExecute = GoBackActionExecute
      OnUpdate = GoBackActionUpdate
    end
    object ViewHierarhyAction: TAction
      Category = 'Actions'
      Caption = 'Class hierarchy'
      Hint = 'Class hierarchy| View the class inharitance of the selected object'
      ImageIndex = 22
      OnExecute = ViewHierarhyActionExecute
      OnUpdate = ViewHierarhyActionUpdate
    end
    object ViewPropInfoAction: TAction
      Category = 'Actions'
      Caption = 'View PropInfo'
      Hint = 'View PropInfo|View property info'
      ImageIndex = -1
      OnExecute = ViewPropInfoActionExecute
      OnUpdate = ViewPropInfoActionUpdate
    end
    object RefreshAction: TAction
      Category = 'Actions'
      Caption = 'Refresh'
      Hint = 'Refresh|Refresh current list or tree'
      ImageIndex = 23
      OnExecute = RefreshActionExecute
    end
  end
  object ActionList2: TActionList
    Left = 80
    Top = 56
    object SimpleAction: TAction
      Category = 'Properties'
      Caption = 'Simple properties'
      Hint = 'Simple properties| Integers, strings, chars, floats...'
      OnExecute = SimpleActionExecute
    end
    object ComlexAction: TAction
      Category = 'Properties'
      Caption = 'Complex properies'
      Hint = 'Complex properies| Arrays, enums, sets'
      OnExecute = ComlexActionExecute
    end
    object AllCalssesAction: TAction
      Category = 'Properties'
      Caption = 'Classes Properties'
      Hint = 'Classes Properties|  Classes and methods'
      OnExecute = AllCalssesActionExecute
    end
    object AllPropertiesAction: TAction
      Category = 'Properties'
      Caption = 'Common Properties'
      Hint = 'Common  properies|  Properties by seleced filter'
      OnExecute = AllPropertiesActionExecute
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    Left = 112
    Top = 56
    object ObjectsView1: TMenuItem
      Caption = 'View'
      Hint = 'View'
      OnClick = ViewControlsActionExecute
      object Objects1: TMenuItem
        Action = ViewClassesAction
      end
      object Components1: TMenuItem
        Action = ViewComponentsAction
      end
      object Controls1: TMenuItem
        Action = ViewControlsAction
        Hint = 'Controls'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Nonames1: TMenuItem
        Action = ViewNonamesAction
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object CloseMenuItem: TMenuItem
        Caption = 'Close'
        Hint = 'Close'
        ShortCut = 27
        OnClick = CloseMenuItemClick
      end
    end
    object Properties1: TMenuItem
      Caption = 'Property &Filter'
      object PresetFilter1: TMenuItem
        Caption = 'Preset Filters...'
        object CommonProperties1: TMenuItem
          Action = AllPropertiesAction
          GroupIndex = 1
          RadioItem = True
        end
        object SimpleProperties1: TMenuItem
          Action = SimpleAction
          GroupIndex = 1
          RadioItem = True
        end
        object ComplexProperies1: TMenuItem
          Action = ComlexAction
          GroupIndex = 1
          RadioItem = True
        end
        object ClassesProperties1: TMenuItem
          Action = AllCalssesAction
          GroupIndex = 1
          RadioItem = True
        end
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Integers1: TMenuItem
        Action = IntegerAction
      end
      object Floats1: TMenuItem
        Action = FloatAction
      end
      object Strings1: TMenuItem
        Action = StringAction
      end
      object Characters1: TMenuItem
        Action = CharAction
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object Enumerations1: TMenuItem
        Action = EnumAction
      end
      object Sets1: TMenuItem
        Action = SetAction
      end
      object Arrays1: TMenuItem
        Action = ArrayAction
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object Classes1: TMenuItem
        Action = ClassAction
      end
      object Methods1: TMenuItem
        Action = MethodAction
      end
      object N6: TMenuItem
        Caption = '-'
      end
      object Records1: TMenuItem
        Action = RecordAction
      end
      object Variants1: TMenuItem
        Action = VariantAction
      end
      object Unknowns1: TMenuItem
        Action = UnknownAction
      end
      object Interfaces1: TMenuItem
        Action = InterfacesAction
      end
    end
    object Actions1: TMenuItem
      Caption = 'Actions'
      object Refresh1: TMenuItem
        Action = RefreshAction
      end
      object N7: TMenuItem
        Caption = '-'
      end
      object GotoObject1: TMenuItem
        Action = GotoSourceAction
      end
      object Goback1: TMenuItem
        Action = GoBackAction
      end
      object N8: TMenuItem
        Caption = '-'
      end
      object Classhierarchy1: TMenuItem
        Action = ViewHierarhyAction
      end
      object N9: TMenuItem
        Caption = '-'
      end
      object ViewPropInfo1: TMenuItem
        Action = ViewPropInfoAction
      end
    end
    object Help1: TMenuItem
      Caption = 'Help'
      object About1: TMenuItem
        Caption = 'About'
        Hint = 'About QTV IDE Quillex Expert'
        OnClick = About1Click
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Images = ImageList1
    Left = 144
    Top = 56
    object Refresh2: TMenuItem
      Action = RefreshAction
    end
    object N10: TMenuItem
      Caption = '-'
    end
    object GotoObject2: TMenuItem
      Action = GotoSourceAction
    end
    object N11: TMenuItem
      Caption = '-'
    end
    object ViewPropInfo2: TMenuItem
      Action = ViewPropInfoAction
    end
    object Classhierarchy2: TMenuItem
      Action = ViewHierarhyAction
    end
  end
  object PopupMenu2: TPopupMenu
    Left = 176
    Top = 56
    object SelectAll1: TMenuItem
      Caption = 'Select &All'
      OnClick = SelectAll1Click
    end
    object CearAll1: TMenuItem
      Caption = '&Cear All'
      OnClick = CearAll1Click
    end
  end
  object PopupMenu3: TPopupMenu
    Images = ImageList1
    Left = 208
    Top = 56
    object Refresh3: TMenuItem
      Action = RefreshAction
    end
    object N12: TMenuItem
      Caption = '-'
    end
    object Goback2: TMenuItem
      Action = GoBackAction
    end
    object N13: TMenuItem
      Caption = '-'
    end
    object Classhierarchy3: TMenuItem
      Action = ViewHierarhyAction
    end
  end
end
